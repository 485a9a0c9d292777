/*
 * Converts between the ledger file and its contents in memory. Read checks the file and hands its
 * text to Parse; Write takes the text from Encode and replaces the file with it. Nothing is kept
 * between calls, so the caller holds the record and passes the whole of it for each write. Reading
 * reports its first problem through `error`, while writing only returns false.
 */
#include "engine/purchasing/SandboxPurchaseLedger.h"

#include "tools/ParsedJson.h"
#include "tools/RegularFile.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Engine::Purchasing
{

namespace
{
using nlohmann::json;

std::optional<SandboxPurchaseLedger::Contents> Fail(ProductDataError& error, std::string where,
                                                    std::string message)
{
    error = ProductDataError{std::move(where), std::move(message)};
    return std::nullopt;
}

bool ReadId(const json& entry, const std::string& path, const char* key, std::string& out,
            ProductDataError& error)
{
    const auto it = entry.find(key);
    // The order matters: the iterator must be valid before it is dereferenced, and
    // get<std::string> throws on a value that is not a string.
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
    {
        error = ProductDataError{path + "." + key, "must be a text that is not empty"};
        return false;
    }
    out = it->get<std::string>();
    return true;
}
} // namespace

std::optional<SandboxPurchaseLedger::Contents> SandboxPurchaseLedger::Read(const std::filesystem::path& file,
                                                                           ProductDataError& error)
{
    std::error_code status;
    if (!std::filesystem::exists(file, status))
    {
        // `exists` returns false both for a missing file, with no error set, and for a failed
        // check, with one set. Only the first may count as an empty ledger, because the caller
        // later writes over the file.
        return status ? Fail(error, "", "the file cannot be reached: " + status.message()) : Contents{};
    }
    // A folder, a pipe or a device in its place is refused unread: a pipe would block the start.
    Vantrel::Tools::FileText text = Vantrel::Tools::ReadRegularFile(file);
    if (!text.Ok())
    {
        return Fail(error, "", text.Problem);
    }
    return Parse(text.Text, error);
}

std::optional<SandboxPurchaseLedger::Contents> SandboxPurchaseLedger::Parse(std::string_view text,
                                                                            ProductDataError& error)
{
    Vantrel::Tools::ParsedJson parsed = Vantrel::Tools::ParseJson(text);
    if (!parsed.Ok())
    {
        // The offset counts from 0 and the message from 1, so offset 0 is reported as "byte 1".
        return Fail(error, fmt::format("byte {0}", parsed.Offset + 1),
                    parsed.Problem == Vantrel::Tools::ParsedJson::EProblem::Syntax
                        ? "not valid JSON"
                        : "not valid JSON: " + parsed.Detail);
    }
    const json root = std::move(parsed.Value);
    if (!root.is_object())
    {
        return Fail(error, "", "the file must hold a JSON object");
    }
    Contents contents;
    const auto count = root.find("TransactionCount");
    // Accepts 12 but refuses -1, 12.0 and "12", so the conversion below cannot wrap or round.
    if (count == root.end() || !count->is_number_unsigned())
    {
        return Fail(error, "TransactionCount", "must be a whole number, 0 or more");
    }
    contents.TransactionCount = count->get<std::uint64_t>();
    const auto pending = root.find("Pending");
    if (pending == root.end() || !pending->is_array())
    {
        return Fail(error, "Pending", "must be a list");
    }
    for (std::size_t i = 0; i < pending->size(); ++i)
    {
        const json& entry = (*pending)[i];
        const std::string path = fmt::format("Pending[{0}]", i);
        if (!entry.is_object())
        {
            return Fail(error, path, "must be an object");
        }
        SandboxPendingPurchase purchase;
        // Repeated transactions are not looked for here; the service skips them when it merges the
        // list.
        if (!ReadId(entry, path, "ProductId", purchase.ProductId, error) ||
            !ReadId(entry, path, "TransactionId", purchase.TransactionId, error))
        {
            return std::nullopt;
        }
        contents.Pending.push_back(std::move(purchase));
    }
    return contents;
}

std::string SandboxPurchaseLedger::Encode(const Contents& contents)
{
    // Starts as an array so that an empty ledger is written as [], which Parse accepts; a default
    // json value would be written as null.
    json pending = json::array();
    for (const SandboxPendingPurchase& purchase : contents.Pending)
    {
        pending.push_back({{"ProductId", purchase.ProductId}, {"TransactionId", purchase.TransactionId}});
    }
    const json root = {{"TransactionCount", contents.TransactionCount}, {"Pending", pending}};
    return root.dump(2) + '\n';
}

bool SandboxPurchaseLedger::Write(const std::filesystem::path& file, const Contents& contents)
{
    const std::string text = Encode(contents);
    std::error_code status;
    if (file.has_parent_path())
    {
        // The result is not checked here: without the folder the stream below fails to open and
        // the function returns false.
        std::filesystem::create_directories(file.parent_path(), status);
    }
    std::filesystem::path aside = file;
    // Appends to the full name, "pending.json" to "pending.json.new", so both files share a folder
    // and the rename stays within it.
    aside += ".new";
    {
        std::ofstream stream(aside, std::ios::binary | std::ios::trunc);
        stream << text;
        // Forces buffered text out so that a write error shows in the stream state now and not
        // unnoticed in the destructor.
        stream.flush();
        if (!stream)
        {
            return false;
        }
    }
    // The stream was closed by the end of its block, which Windows needs before a rename. Until
    // this succeeds the previous ledger stays in place.
    std::filesystem::rename(aside, file, status);
    return !status;
}

} // namespace Engine::Purchasing
