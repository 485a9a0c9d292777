#pragma once

#include "logic/BoardEnums.h"

#include <string>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Chain;

// One kind of block (an authored asset). Definitions are compared by identity; links to
// other definitions are non-owning pointers into the library that owns them all.
struct BlockDefinition
{
    std::string Name;

    EBlockGroup BlockGroup = EBlockGroup::Blue;
    EBlockType BlockType = EBlockType::Animal;
    ELayerID LayerID = ELayerID::Main;
    std::string Image;
    std::string Shadow;
    bool CanMove = true;
    int ScoreValue = 10;
    const BlockDefinition* PlusChain = nullptr;
    const BlockDefinition* LChain = nullptr;
    const BlockDefinition* TChain = nullptr;
    const BlockDefinition* HLineChain = nullptr;
    const BlockDefinition* VLineChain = nullptr;
    const BlockDefinition* LineChain = nullptr;
    const BlockDefinition* OnDestroy = nullptr;

    // The special block that a match of this kind of block produces, or nullptr.
    const BlockDefinition* GetTransformation(const Chain& chain) const;
    const BlockDefinition* GetTransformation(EChainShape shape, int blockCount) const;
    void GetTransformationTargets(std::vector<const BlockDefinition*>& list, bool recursive) const;
    static void TryAdd(std::vector<const BlockDefinition*>& list, const BlockDefinition* definition,
                       bool recursive);

    std::string ToString() const;
};

// The two definitions that boosters create.
struct BlockDefinitionRegistry
{
    const BlockDefinition* SpikeBomb = nullptr;
    const BlockDefinition* ColorCandy = nullptr;
};

} // namespace Vantrel::Gameplay::Logic
