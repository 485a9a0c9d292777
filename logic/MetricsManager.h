/*
 * Declares a tally of block removals that fills itself from events bound at construction and is
 * read as sums over one pair, a group, a type or everything.
 */
#pragma once

#include "logic/BoardEvents.h"
#include "tools/EventBinder.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

struct RemovedBlockMetric
{
    EBlockGroup Group;
    EBlockType Type;
    int Value = 0;
};

// Counts removed blocks per (group, type) pair; the goals read these counts.
class MetricsManager
{
public:
    explicit MetricsManager(GameInstance& game);

    RemovedBlockMetric& GetRemovedBlockMetric(const BlockDefinition& definition);
    // The reference points into _removedBlocks and holds only until a new pair is added.
    RemovedBlockMetric& GetRemovedBlockMetric(EBlockGroup group, EBlockType type);
    int GetRemovedCount() const;
    int GetRemovedCount(const BlockDefinition& definition) const;
    int GetRemovedCount(EBlockGroup group, EBlockType type) const;
    int GetRemovedCount(EBlockGroup group) const;
    int GetRemovedCount(EBlockType type) const;
    // Takes the counts of another level's metrics.
    void CopyFrom(const MetricsManager& other) { _removedBlocks = other._removedBlocks; }

    GameInstance& Game;

private:
    void OnRemoveBlock(BlockRemovedEvent evt);
    void OnTransformBlock(const BlockTransformedEvent& evt);

    Tools::EventBinder _binder;
    // Holds one entry per pair, in order of first request, searched from the front.
    std::vector<RemovedBlockMetric> _removedBlocks;
};

} // namespace Vantrel::Gameplay::Logic
