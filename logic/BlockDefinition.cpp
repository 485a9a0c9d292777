/*
 * Chooses the block that a chain turns into from its shape and size, and collects the blocks that
 * a definition can turn into, directly or step by step. The collecting is done by two functions
 * that call each other, with the caller's list as both the result and the record of what was
 * visited.
 */
#include "logic/BlockDefinition.h"

#include "logic/Chain.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vantrel::Gameplay::Logic
{

const BlockDefinition* BlockDefinition::GetTransformation(const Chain& chain) const
{
    return GetTransformation(chain.Shape, static_cast<int>(chain.Blocks.size()));
}

const BlockDefinition* BlockDefinition::GetTransformation(EChainShape shape, int blockCount) const
{
    switch (shape)
    {
    case EChainShape::VLine:
    case EChainShape::HLine:
        // From five blocks on, both orientations share one result; at four the orientation
        // decides, and a line of three falls through to nullptr.
        if (blockCount >= 5)
        {
            return LineChain;
        }
        if (blockCount == 4)
        {
            // Each line takes the field named after the other orientation.
            return shape == EChainShape::HLine ? VLineChain : HLineChain;
        }
        return nullptr;
    case EChainShape::T:
        return TChain;
    case EChainShape::L:
        return LChain;
    case EChainShape::Plus:
        return PlusChain;
    case EChainShape::None:
        return nullptr;
    }
    return nullptr;
}

void BlockDefinition::GetTransformationTargets(std::vector<const BlockDefinition*>& list,
                                               bool recursive) const
{
    TryAdd(list, PlusChain, recursive);
    TryAdd(list, LChain, recursive);
    TryAdd(list, TChain, recursive);
    TryAdd(list, HLineChain, recursive);
    TryAdd(list, VLineChain, recursive);
    TryAdd(list, LineChain, recursive);
    TryAdd(list, OnDestroy, recursive);
}

void BlockDefinition::TryAdd(std::vector<const BlockDefinition*>& list, const BlockDefinition* definition,
                             bool recursive)
{
    // The duplicate test also ends cycles. If A leads to B and B back to A, starting from A adds
    // B, then A, then finds B listed and stops, so the start itself can appear in the list.
    if (definition == nullptr || std::find(list.begin(), list.end(), definition) != list.end())
    {
        return;
    }
    list.push_back(definition);
    if (recursive)
    {
        definition->GetTransformationTargets(list, recursive);
    }
}

std::string BlockDefinition::ToString() const
{
    return fmt::format("[{0}, {1}]", Name, Logic::ToString(BlockType));
}

} // namespace Vantrel::Gameplay::Logic
