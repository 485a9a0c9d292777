/*
 * Listens to the level's removal and transform events and keeps one counter per pair of block
 * group and type. Both handlers find or create the counter through GetRemovedBlockMetric and add
 * one. The GetRemovedCount overloads only read, adding up the counters that fit the question. The
 * events holder must exist before this object is built, since the constructor binds to it.
 */
#include "logic/MetricsManager.h"

#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

MetricsManager::MetricsManager(GameInstance& game) : Game(game)
{
    // Only removals and transforms count; moves, spawns and swaps, the turn's most frequent
    // events, get no listener that would do nothing.
    EventsHolder& events = *game.Events;
    _binder.Bind(events.OnRemoveBlock, this, &MetricsManager::OnRemoveBlock);
    _binder.Bind(events.OnTransformBlock, this, &MetricsManager::OnTransformBlock);
}

RemovedBlockMetric& MetricsManager::GetRemovedBlockMetric(const BlockDefinition& definition)
{
    return GetRemovedBlockMetric(definition.BlockGroup, definition.BlockType);
}

RemovedBlockMetric& MetricsManager::GetRemovedBlockMetric(EBlockGroup group, EBlockType type)
{
    for (auto& metric : _removedBlocks)
    {
        if (metric.Group == group && metric.Type == type)
        {
            return metric;
        }
    }
    // A pair starts at zero on its first request. Adding it may move the vector's storage, so a
    // reference from an earlier call must not be kept across this one.
    return _removedBlocks.emplace_back(RemovedBlockMetric{group, type, 0});
}

int MetricsManager::GetRemovedCount() const
{
    int sum = 0;
    for (const auto& metric : _removedBlocks)
    {
        sum += metric.Value;
    }
    return sum;
}

int MetricsManager::GetRemovedCount(const BlockDefinition& definition) const
{
    return GetRemovedCount(definition.BlockGroup, definition.BlockType);
}

int MetricsManager::GetRemovedCount(EBlockGroup group, EBlockType type) const
{
    for (const auto& metric : _removedBlocks)
    {
        if (metric.Group == group && metric.Type == type)
        {
            return metric.Value;
        }
    }
    // A pair that was never counted gives 0 and, unlike in GetRemovedBlockMetric, is not added.
    return 0;
}

int MetricsManager::GetRemovedCount(EBlockGroup group) const
{
    int sum = 0;
    for (const auto& metric : _removedBlocks)
    {
        sum += metric.Group == group ? metric.Value : 0;
    }
    return sum;
}

int MetricsManager::GetRemovedCount(EBlockType type) const
{
    int sum = 0;
    for (const auto& metric : _removedBlocks)
    {
        sum += metric.Type == type ? metric.Value : 0;
    }
    return sum;
}

void MetricsManager::OnRemoveBlock(BlockRemovedEvent evt) // NOLINT(performance-unnecessary-value-param)
{
    ++GetRemovedBlockMetric(*evt.Removed->Definition()).Value;
}

void MetricsManager::OnTransformBlock(const BlockTransformedEvent& evt)
{
    // The old definition counts as removed, so a block that is transformed once and later removed
    // adds one to its old pair and one to its new pair.
    ++GetRemovedBlockMetric(*evt.OldDefinition).Value;
}

} // namespace Vantrel::Gameplay::Logic
