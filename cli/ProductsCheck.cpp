/*
 * Checks the product file in stages, each reached only if the one before passed: reading, JSON
 * syntax, the store's parser, then the shop's parser. One run therefore adds at most one error to
 * the report.
 */
#include "cli/ProductsCheck.h"

#include "engine/purchasing/SandboxProductCatalogue.h"
#include "logic/content/ContentReader.h"
#include "shop/ShopProductsData.h"

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentException;
using Gameplay::Logic::ContentReader;

// Returns true even when an error was found, so failures must be read from the report. The content
// set is not used.
bool ProductsCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                        ContentReport& report) const
{
    const std::filesystem::path file = folder / Shop::ShopProductsData::FILE_NAME;
    const ContentReader reader(file.string());
    try
    {
        const std::string text = ContentReader::ReadText(file, folder);
        // The parsed result is dropped; the call is made only for its exception.
        reader.ParseJson(text); // a syntax error is reported by its line
        Engine::Purchasing::ProductDataError storeError;
        if (!Engine::Purchasing::SandboxProductCatalogue::Parse(text, storeError))
        {
            report.Errors.push_back({file.string(), storeError.Where, storeError.Message});
            return true;
        }
        Shop::ShopProductsData::Parse(text, file.string());
    }
    catch (const ContentException& e)
    {
        report.Errors.push_back(e.Error);
    }
    return true;
}

} // namespace Vantrel::Cli
