/*
 * Checks parts of a product entry and turns them into typed values, stopping at the first problem.
 * ReadText fetches text fields for both readers, and Fail records the field path and message that
 * go with an empty result. On success the error object is left untouched, so callers must judge by
 * the returned optional.
 */
#include "engine/purchasing/ProductJson.h"

#include <fmt/format.h>

namespace Engine::Purchasing::ProductJson
{

namespace
{
// Returns false so that ReadText can record a problem and report failure in one expression.
bool Fail(ProductDataError& error, std::string where, std::string message)
{
    error = ProductDataError{std::move(where), std::move(message)};
    return false;
}

bool ReadText(const nlohmann::json& object, const std::string& path, const char* key, bool required,
              std::string& out, ProductDataError& error)
{
    // On a value that is not an object, find gives end(), so a required field is reported as
    // missing.
    const auto it = object.find(key);
    if (it == object.end())
    {
        // An absent optional field succeeds with out unchanged, which leaves a payout's subtype
        // and data empty.
        return required ? Fail(error, path + "." + key, "is missing") : true;
    }
    if (!it->is_string())
    {
        return Fail(error, path + "." + key, "must be a text");
    }
    out = it->get<std::string>();
    return true;
}
} // namespace

std::optional<ProductType> ReadProductType(const nlohmann::json& entry, const std::string& path,
                                           ProductDataError& error)
{
    std::string name;
    if (!ReadText(entry, path, "ProductType", true, name, error))
    {
        return std::nullopt;
    }
    const std::optional<ProductType> type = ParseProductType(name);
    if (!type)
    {
        // No return is needed here: type is already empty and is handed back below.
        Fail(error, path + ".ProductType",
             fmt::format("\"{0}\" is not Consumable, NonConsumable or Subscription", name));
    }
    return type;
}

std::optional<PayoutDefinition> ReadPayout(const nlohmann::json& payout, const std::string& path,
                                           ProductDataError& error)
{
    if (!payout.is_object())
    {
        Fail(error, path, "must be an object");
        return std::nullopt;
    }
    // Runs before the required fields are checked, so at path "Products[2].Payout" a misspelt
    // "quantitty" is reported as "Products[2].Payout.quantitty" and not as a missing quantity.
    for (const auto& [key, value] : payout.items())
    {
        if (key != "kind" && key != "subtype" && key != "quantity" && key != "data")
        {
            Fail(error, path + "." + key, "is not a payout field (kind, subtype, quantity, data)");
            return std::nullopt;
        }
    }
    PayoutDefinition result;
    std::string kind;
    if (!ReadText(payout, path, "kind", true, kind, error))
    {
        return std::nullopt;
    }
    const std::optional<PayoutKind> parsed = ParsePayoutKind(kind);
    if (!parsed)
    {
        Fail(error, path + ".kind", fmt::format("\"{0}\" is not Currency, Item or Other", kind));
        return std::nullopt;
    }
    result.Kind = *parsed;
    const auto quantity = payout.find("quantity");
    if (quantity == payout.end())
    {
        Fail(error, path + ".quantity", "is missing");
        return std::nullopt;
    }
    if (!quantity->is_number())
    {
        Fail(error, path + ".quantity", "must be a number");
        return std::nullopt;
    }
    result.Quantity = quantity->get<double>();
    // Zero passes, as do fractions such as 0.5; -1 is refused.
    if (result.Quantity < 0.0)
    {
        Fail(error, path + ".quantity", "must not be negative");
        return std::nullopt;
    }
    if (!ReadText(payout, path, "subtype", false, result.Subtype, error) ||
        !ReadText(payout, path, "data", false, result.Data, error))
    {
        return std::nullopt;
    }
    return result;
}

} // namespace Engine::Purchasing::ProductJson
