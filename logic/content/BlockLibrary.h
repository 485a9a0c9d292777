#pragma once

#include "logic/BlockDefinition.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

// Owns every block definition of a content set (blocks.json) and the booster registry.
// Definitions keep their addresses for the library's whole life.
class BlockLibrary
{
public:
    // Points for one removed block, at most (the combo multiplier multiplies them).
    static constexpr int MAX_SCORE_VALUE = 1000000;

    // Throws ContentException naming the file and the place of the first problem.
    // `contentFolder`: see ContentReader::ReadText.
    static std::unique_ptr<BlockLibrary> LoadFile(const std::filesystem::path& path,
                                                  const std::filesystem::path& contentFolder = {});
    static std::unique_ptr<BlockLibrary> Parse(const std::string& text, const std::string& fileName);

    const BlockDefinition* Find(std::string_view name) const;
    const BlockDefinitionRegistry& Registry() const { return _registry; }
    const std::vector<std::unique_ptr<BlockDefinition>>& Definitions() const { return _definitions; }

private:
    std::vector<std::unique_ptr<BlockDefinition>> _definitions;
    BlockDefinitionRegistry _registry;
};

} // namespace Vantrel::Gameplay::Logic
