#pragma once

#include "cli/AContentCheck.h"

namespace Vantrel::Cli
{

// products.json: the purchase service's fields of every product (read as the store reads
// them) and the shop's own conventions: a coin pack pays coins, a booster pays one booster
// named as the booster type and has a coin price.
class ProductsCheck final : public AContentCheck
{
public:
    std::string Name() const override { return "products"; }
    bool Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
             ContentReport& report) const override;
};

} // namespace Vantrel::Cli
