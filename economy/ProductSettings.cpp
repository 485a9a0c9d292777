/*
 * Turns the settings text into checked values, stopping at the first problem. Load reads the file
 * and hands its text to Parse, which checks the shape of the JSON before any value, then passes
 * both addresses through IsSecureWebAddress. The address check works on the text alone and
 * contacts no host.
 */
#include "economy/ProductSettings.h"

#include "logic/content/ContentReader.h"

#include <algorithm>
#include <cctype>

namespace Vantrel
{

using Gameplay::Logic::ContentReader;

namespace
{
constexpr std::string_view SCHEME = "https://";
constexpr std::size_t MAX_ADDRESS_LENGTH = 2048;

bool IsHostCharacter(char c)
{
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

std::string ReadAddress(const ContentReader& reader, const nlohmann::json& root, std::string_view key)
{
    std::string address = reader.RequireString(root, "", key);
    if (!ProductSettings::IsSecureWebAddress(address))
    {
        reader.Fail(std::string(key),
                    "\"" + ContentReader::Printable(address) + "\" is no https address (https://host/path)");
    }
    return address;
}
} // namespace

bool ProductSettings::IsSecureWebAddress(std::string_view address)
{
    if (address.size() > MAX_ADDRESS_LENGTH || !address.starts_with(SCHEME))
    {
        return false;
    }
    // Bytes above ASCII fail whether char is signed (they are negative, so below a blank) or
    // unsigned (they are above 0x7F).
    if (!std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7F; }))
    {
        return false;
    }
    const std::string_view rest = address.substr(SCHEME.size());
    // The authority ends at the first '/', '?' or '#', or at the end of the text. After the
    // scheme, "host:8080/terms" gives the authority "host:8080", colon 4, host "host" and port
    // "8080". Without a colon, find returns npos and the host is the whole authority.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    // Since '@' is no host character, an address with a user name before the host is refused too.
    if (host.empty() || host.front() == '.' || host.front() == '-' ||
        !std::all_of(host.begin(), host.end(), IsHostCharacter))
    {
        return false;
    }
    if (colon != std::string_view::npos)
    {
        const std::string_view port = authority.substr(colon + 1);
        // A colon promises a port: one to five digits must follow it.
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        {
            return false;
        }
    }
    return true;
}

ProductSettings ProductSettings::Load(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / FILE_NAME;
    return Parse(ContentReader::ReadText(file), file.string());
}

ProductSettings ProductSettings::Parse(const std::string& text, const std::string& fileName)
{
    const ContentReader reader(fileName);
    const nlohmann::json root = reader.ParseJson(text);
    reader.ExpectObject(root, "");
    // A misspelt name is reported here; otherwise a typo in the optional coin field would silently
    // leave the default in force.
    reader.RejectUnknownFields(root, "", {"PP_LINK", "TOS_LINK", "MINIMUM_COINS_AT_START"});
    ProductSettings settings;
    settings.PP_LINK = ReadAddress(reader, root, "PP_LINK");
    settings.TOS_LINK = ReadAddress(reader, root, "TOS_LINK");
    settings.MINIMUM_COINS_AT_START =
        reader.GetInt(root, "", "MINIMUM_COINS_AT_START", DEFAULT_MINIMUM_COINS_AT_START);
    // Zero passes, as it is the value that turns the floor off.
    if (settings.MINIMUM_COINS_AT_START < 0)
    {
        reader.Fail("MINIMUM_COINS_AT_START", std::to_string(settings.MINIMUM_COINS_AT_START) +
                                                  " is below 0 (0 switches the coin floor off)");
    }
    return settings;
}

} // namespace Vantrel
