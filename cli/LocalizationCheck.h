#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// The language files of Localization/ (once there is one): each has every key that any other
// has, with a text that is not empty, and every text key that the content names (the daily
// rewards' titles and descriptions, the levels' goal-panel texts) has a text in each of them, and
// so has the title and description of every product of products.json (ProductTexts' keys).
// Invalid UTF-8 in a language file is a warning.
class LocalizationCheck final : public AContentCheck
{
public:
    static constexpr std::string_view LOCALIZATION_FOLDER = "Localization";

    std::string Name() const override { return "texts"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
