/*
 * Turns the store's JSON product file into a checked list of entries, or into nothing plus one
 * error that says where the problem is. Load reads the file and logs the error; Parse checks entry
 * by entry in file order and stops at the first problem, so a caller never gets a half-filled
 * catalogue. The helpers write the error and return false or an empty optional, and Parse passes
 * that error on unchanged.
 */
#include "engine/purchasing/SandboxProductCatalogue.h"

#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "tools/ParsedJson.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine::Purchasing
{

namespace
{
using nlohmann::json;

std::optional<SandboxProductCatalogue> Fail(ProductDataError& error, std::string where, std::string message)
{
    error = ProductDataError{std::move(where), std::move(message)};
    return std::nullopt;
}

// A required text field of an object; false with the error set otherwise.
bool RequireText(const json& object, const std::string& path, const char* key, bool allowEmpty,
                 std::string& out, ProductDataError& error)
{
    const auto it = object.find(key);
    if (it == object.end())
    {
        error = ProductDataError{path + "." + key, "is missing"};
        return false;
    }
    if (!it->is_string())
    {
        error = ProductDataError{path + "." + key, "must be a text"};
        return false;
    }
    // Copied before the check for emptiness, so `out` may already be overwritten when this returns
    // false.
    out = it->get<std::string>();
    if (!allowEmpty && out.empty())
    {
        error = ProductDataError{path + "." + key, "must not be empty"};
        return false;
    }
    return true;
}

std::optional<ProductMetadata> ReadStore(const json& store, const std::string& path, ProductDataError& error)
{
    if (!store.is_object())
    {
        error = ProductDataError{path, "must be an object"};
        return std::nullopt;
    }
    // Unknown fields are refused before the required ones are read, so a misspelt "Pricetext" is
    // reported under its own name and not as a missing "PriceText".
    for (const auto& [key, value] : store.items())
    {
        if (key != "Title" && key != "Description" && key != "PriceText")
        {
            error =
                ProductDataError{path + "." + key, "is not a store field (Title, Description, PriceText)"};
            return std::nullopt;
        }
    }
    ProductMetadata metadata;
    // The chain stops at the first failure, so `error` describes the earliest bad field in this
    // order. Only the description may be empty.
    if (!RequireText(store, path, "Title", false, metadata.Title, error) ||
        !RequireText(store, path, "Description", true, metadata.Description, error) ||
        !RequireText(store, path, "PriceText", false, metadata.PriceText, error))
    {
        return std::nullopt;
    }
    return metadata;
}

} // namespace

std::optional<SandboxProductCatalogue> SandboxProductCatalogue::Parse(std::string_view text,
                                                                      ProductDataError& error)
{
    Vantrel::Tools::ParsedJson parsed = Vantrel::Tools::ParseJson(text);
    if (!parsed.Ok())
    {
        // The parser's offset is turned into a line and column for the reader of the log. Detail
        // is added only when the problem is something other than plain syntax.
        return Fail(error, Vantrel::Tools::LineAndColumn(text, parsed.Offset),
                    parsed.Problem == Vantrel::Tools::ParsedJson::EProblem::Syntax
                        ? "not valid JSON"
                        : "not valid JSON: " + parsed.Detail);
    }
    const json root = std::move(parsed.Value);
    if (!root.is_object())
    {
        return Fail(error, "", "the file must hold a JSON object");
    }
    const auto products = root.find("Products");
    if (products == root.end())
    {
        return Fail(error, "Products", "is missing");
    }
    if (!products->is_array())
    {
        return Fail(error, "Products", "must be a list");
    }
    SandboxProductCatalogue catalogue;
    catalogue._products.reserve(products->size());
    for (std::size_t i = 0; i < products->size(); ++i)
    {
        const json& item = (*products)[i];
        // Errors carry the zero-based index: a second product without an identifier is reported at
        // "Products[1].Id".
        const std::string path = fmt::format("Products[{0}]", i);
        if (!item.is_object())
        {
            return Fail(error, path, "must be an object");
        }
        SandboxProductEntry entry;
        if (!RequireText(item, path, "Id", false, entry.Id, error))
        {
            return std::nullopt;
        }
        // The current entry is not in the list yet, so a match can only be an earlier product. The
        // comparison is exact: "Coins" and "coins" are two products.
        if (catalogue.Find(entry.Id) != nullptr)
        {
            return Fail(error, path + ".Id", fmt::format("\"{0}\" is listed twice", entry.Id));
        }
        const std::optional<ProductType> type = ProductJson::ReadProductType(item, path, error);
        if (!type)
        {
            return std::nullopt;
        }
        entry.Type = *type;
        // Checked here because the iterator must not be dereferenced for ReadPayout when the field
        // is absent; "Store" below is handled alike.
        const auto payout = item.find("Payout");
        if (payout == item.end())
        {
            return Fail(error, path + ".Payout", "is missing");
        }
        std::optional<PayoutDefinition> readPayout =
            ProductJson::ReadPayout(*payout, path + ".Payout", error);
        if (!readPayout)
        {
            return std::nullopt;
        }
        entry.Payout = std::move(*readPayout);
        const auto store = item.find("Store");
        if (store == item.end())
        {
            return Fail(error, path + ".Store", "is missing");
        }
        std::optional<ProductMetadata> metadata = ReadStore(*store, path + ".Store", error);
        if (!metadata)
        {
            return std::nullopt;
        }
        entry.Metadata = std::move(*metadata);
        catalogue._products.push_back(std::move(entry));
    }
    // An empty "Products" list also ends here, as a valid catalogue without entries; the service
    // then reports NoProductsAvailable.
    return catalogue;
}

std::optional<SandboxProductCatalogue> SandboxProductCatalogue::Load(const std::string& fileName)
{
    const std::optional<std::string> text = Application::ReadDataFile(fileName);
    if (!text)
    {
        Log::ErrorFormat("[Purchasing] {0}: the store's product file is missing or cannot be read", fileName);
        return std::nullopt;
    }
    ProductDataError error;
    std::optional<SandboxProductCatalogue> catalogue = Parse(*text, error);
    // The caller gets the same empty result for a missing and for a broken file; only the log
    // tells them apart.
    if (!catalogue)
    {
        Log::ErrorFormat("[Purchasing] {0}: {1}", fileName, error.ToString());
    }
    return catalogue;
}

// The pointer refers into _products, so it must not be used after the catalogue is destroyed.
const SandboxProductEntry* SandboxProductCatalogue::Find(const std::string& id) const
{
    for (const SandboxProductEntry& entry : _products)
    {
        if (entry.Id == id)
        {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Engine::Purchasing
