// The product's settings: accepted web links are https addresses the browser may be given.

#include "economy/ProductSettings.h"
#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"

namespace Vantrel::Fuzz
{

using Gameplay::Logic::ContentException;

void RunSettings(std::string_view input)
{
    ProductSettings settings;
    try
    {
        settings = ProductSettings::Parse(std::string(input), "settings.json");
    }
    catch (const ContentException& e)
    {
        ExpectNamed(e.Error);
        return;
    }
    for (const std::string* link : {&settings.PP_LINK, &settings.TOS_LINK})
    {
        Expect(ProductSettings::IsSecureWebAddress(*link), "a link accepted that is no https address");
    }
}

std::vector<std::string> SettingsSeeds()
{
    return BundledContent::Get().Files("settings.json");
}

} // namespace Vantrel::Fuzz
