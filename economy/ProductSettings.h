#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantrel
{

// The product's settings that the code does not set, read from settings.json of the content
// folder: the web pages of the privacy policy and of the terms of service, opened in the
// system browser from the privacy panel, and the coin floor of the wallet.
//
//     {"PP_LINK": "https://.../privacy", "TOS_LINK": "https://.../terms",
//      "MINIMUM_COINS_AT_START": 100000}
//
// Each address must be an https address with a host, without blanks or control characters.
// MINIMUM_COINS_AT_START (optional, 100000 when absent) is the balance the wallet raises the
// coins to at every start and writes at the reset of all progress; 0 switches the floor off.
struct ProductSettings
{
    static constexpr std::string_view FILE_NAME = "settings.json";
    static constexpr int DEFAULT_MINIMUM_COINS_AT_START = 100000;

    std::string PP_LINK;
    std::string TOS_LINK;
    int MINIMUM_COINS_AT_START = DEFAULT_MINIMUM_COINS_AT_START;

    // Throws ContentException naming the file and the field of the first problem.
    static ProductSettings Load(const std::filesystem::path& contentFolder);
    static ProductSettings Parse(const std::string& text, const std::string& fileName);

    // An https address with a host name (letters, digits, '-' and '.'), an optional port and
    // path, at most 2048 characters, nothing outside printable ASCII and no blank.
    static bool IsSecureWebAddress(std::string_view address);
};

} // namespace Vantrel
