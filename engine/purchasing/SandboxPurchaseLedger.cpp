/*
 * Turns the sandbox store's pending purchases and transaction count into JSON text and back, and
 * replaces the file that holds them as a whole. Reading goes from a check of the file to Parse,
 * which accepts the whole record or none of it. Writing goes from Encode through a synced file
 * beside the target to a rename and then a sync of the folder, in that order. No state is kept
 * between calls, so the caller holds the contents.
 */
#include "engine/purchasing/SandboxPurchaseLedger.h"

#include "engine/prefs/DurableSteps.h"
#include "tools/ParsedJson.h"
#include "tools/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unistd.h>

namespace Engine::Purchasing
{

namespace
{
using nlohmann::json;

// Lets a parse step record its problem and return none in one statement. An empty `where` means
// the file as a whole and not one field.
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
    // False also covers a failed lookup; `status` tells the two apart, as it stays clear for a
    // file that is merely missing.
    if (!std::filesystem::exists(file, status))
    {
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
    // The parser marks only whole numbers without a sign as unsigned, so 12 passes while -1 and
    // 12.0 are refused.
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
    // One bad entry refuses the whole record, so a caller never takes part of the list for all of
    // it. The order is kept; repeated identifiers are not looked for here.
    for (std::size_t i = 0; i < pending->size(); ++i)
    {
        const json& entry = (*pending)[i];
        const std::string path = fmt::format("Pending[{0}]", i);
        if (!entry.is_object())
        {
            return Fail(error, path, "must be an object");
        }
        SandboxPendingPurchase purchase;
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
    // An explicit array, so that an empty list is written as [] and not as null, which Parse would
    // refuse.
    json pending = json::array();
    for (const SandboxPendingPurchase& purchase : contents.Pending)
    {
        pending.push_back({{"ProductId", purchase.ProductId}, {"TransactionId", purchase.TransactionId}});
    }
    const json root = {{"TransactionCount", contents.TransactionCount}, {"Pending", pending}};
    return root.dump(2) + '\n';
}

namespace
{
// Writes the whole text to a new file and makes it durable; false (nothing left behind) when
// it cannot be.
bool WriteDurably(const std::filesystem::path& path, const std::string& text)
{
    // O_EXCL fails if the name is taken, so Write has to clear it first.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        return false;
    }
    std::size_t written = 0;
    // One call may take only part of the text: if 60 of 100 bytes went out, the next starts at
    // offset 60 with 40 left.
    while (written < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    // The close comes first in the test so that the descriptor is released even after a failed
    // write; its own error counts as a failure too.
    if (::close(fd) != 0 || !ok)
    {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

// Makes a rename in the folder durable.
bool SyncFolder(const std::filesystem::path& folder)
{
    // A file name without a folder has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
} // namespace

std::filesystem::path SandboxPurchaseLedger::AsideFile(const std::filesystem::path& file)
{
    std::filesystem::path aside = file;
    // Appends to the name without a separator: pending.json becomes pending.json.new. Staying in
    // the same folder lets the rename replace the file in one step.
    aside += ".new";
    return aside;
}

bool SandboxPurchaseLedger::RemoveLeftover(const std::filesystem::path& file, std::string& problem)
{
    const std::filesystem::path aside = AsideFile(file);
    std::error_code status;
    // Looks at a link itself and not at its target, so a dangling link is found too.
    const std::filesystem::file_status found = std::filesystem::symlink_status(aside, status);
    if (!std::filesystem::exists(found))
    {
        return false;
    }
    // remove would delete an empty folder, so folders are turned away before it.
    if (std::filesystem::is_directory(found))
    {
        problem = aside.string() + " is a folder and is left alone";
        return false;
    }
    // A write cut off before its rename: the file it was to replace is still whole.
    if (!std::filesystem::remove(aside, status))
    {
        problem = aside.string() + " cannot be removed: " + status.message();
        return false;
    }
    return true;
}

bool SandboxPurchaseLedger::Write(const std::filesystem::path& file, const Contents& contents)
{
    const std::string text = Encode(contents);
    std::error_code status;
    if (file.has_parent_path())
    {
        std::filesystem::create_directories(file.parent_path(), status);
    }
    // The new text is durable before it replaces the old one, and the replacement is durable
    // before the call returns: a crash leaves the old file or the new one, whole.
    const std::filesystem::path aside = AsideFile(file);
    std::filesystem::remove(aside, status);
    if (!WriteDurably(aside, text))
    {
        return false;
    }
    std::filesystem::rename(aside, file, status);
    if (status)
    {
        std::filesystem::remove(aside, status);
        return false;
    }
    // False from here does not mean that the old contents are still there: the rename has been
    // done, only its durability is unconfirmed.
    if (!SyncFolder(file.parent_path()))
    {
        return false;
    }
    DurableSteps::Reached("pending purchases: written");
    return true;
}

} // namespace Engine::Purchasing
