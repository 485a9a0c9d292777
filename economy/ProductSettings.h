#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantrel
{

// The product's settings that the code does not set, read from settings.json of the content
// folder: the web pages of the privacy policy and of the terms of service, opened in the
// system browser from the privacy panel.
//
//     {"PP_LINK": "https://.../privacy", "TOS_LINK": "https://.../terms"}
//
// Each address must be an https address with a host, without blanks or control characters.
struct ProductSettings
{
    static constexpr std::string_view FILE_NAME = "settings.json";

    std::string PP_LINK;
    std::string TOS_LINK;

    // Throws ContentException naming the file and the field of the first problem.
    static ProductSettings Load(const std::filesystem::path& contentFolder);
    static ProductSettings Parse(const std::string& text, const std::string& fileName);

    // An https address with a host name (letters, digits, '-' and '.'), an optional port and
    // path, at most 2048 characters, nothing outside printable ASCII and no blank.
    static bool IsSecureWebAddress(std::string_view address);
};

} // namespace Vantrel
