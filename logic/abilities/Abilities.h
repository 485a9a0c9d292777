/*
 * Declares the abilities that AbilityManager owns, each built on AAbility plus one or more trigger
 * interfaces. The interfaces decide which events reach an ability: RegisterAbility finds them by
 * cast and files the ability in the matched, removed and tapped lists. WillTrigger tests whether a
 * swap or tap fits, and Trigger queues the removals. When a queued removal is applied, the removed
 * triggers run for that block, which is how one special block sets off another.
 */
#pragma once

// The eight abilities of special blocks and blockers.
#include "logic/abilities/AAbility.h"

#include <array>

namespace Vantrel::Gameplay::Logic
{

// Colour candy combined with a line, cross or rectangle bomb or a firecracker: a storm of
// that special kind.
class RandomTransformAbility final : public AAbility, public IMatchedAbilityTrigger
{
public:
    // For this count ChooseBlocks picks at random only when the Main layer holds at least 9
    // blocks; below that it takes all of them.
    static constexpr int TRANSFORM_COUNT = 7;
    // WillTrigger searches this list for the candy's partner, so a type missing here starts no
    // storm.
    static constexpr std::array<EBlockType, 5> m_ValidBlocks{EBlockType::Firecracker, EBlockType::RectBomb,
                                                             EBlockType::CrossBomb, EBlockType::VerticalBomb,
                                                             EBlockType::HorizontalBomb};

    explicit RandomTransformAbility(GameInstance& game) : AAbility(game, EAbilityType::RandomTransform) {}
    bool WillTrigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlocksMatchedEvent& evt) override;

private:
    // Scratch list that ChooseBlocks clears and refills; keeping it as a member reuses its memory.
    std::vector<Block*> _chosen;
};

// Two colour candies: the whole Main layer.
class GlobalRemovalAbility final : public AAbility, public IMatchedAbilityTrigger
{
public:
    explicit GlobalRemovalAbility(GameInstance& game) : AAbility(game, EAbilityType::GlobalRemoval) {}
    bool WillTrigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlocksMatchedEvent& evt) override;
};

// A Main-layer block's removal pops the chocolate next to it.
class NeighborRemovalAbility final : public AAbility, public IRemovedAbilityTrigger
{
public:
    explicit NeighborRemovalAbility(GameInstance& game) : AAbility(game, EAbilityType::NeighborRemoval) {}
    // Returns false even when it queued chocolate, so it never makes OnRemove report a reaction.
    bool Trigger(const BlockRemovedEvent& evt) override;
};

// A Main-layer block's removal pops the bubble over it.
class LayerRemovalAbility final : public AAbility, public IRemovedAbilityTrigger
{
public:
    explicit LayerRemovalAbility(GameInstance& game) : AAbility(game, EAbilityType::LayerRemoval) {}
    // Returns true for any removed block lying on the Main layer, with or without a bubble above.
    bool Trigger(const BlockRemovedEvent& evt) override;
};

// The colour candy: clears one colour group.
class GroupRemovalAbility final : public AAbility,
                                  public IMatchedAbilityTrigger,
                                  public IRemovedAbilityTrigger
{
public:
    explicit GroupRemovalAbility(GameInstance& game) : AAbility(game, EAbilityType::GroupRemoval) {}
    bool WillTrigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlocksMatchedEvent& evt) override;
    // Runs when a candy is removed other than by its own matched swap; the colour comes from the
    // remover or from the random generator.
    bool Trigger(const BlockRemovedEvent& evt) override;

private:
    void ClearGroup(EBlockGroup group, Block* remover, EAbilityTrigger trigger);
};

// Line, cross and spike bombs.
class LineRemovalAbility final : public AAbility, public IMatchedAbilityTrigger, public IRemovedAbilityTrigger
{
public:
    explicit LineRemovalAbility(GameInstance& game) : AAbility(game, EAbilityType::LineRemoval) {}
    bool WillTrigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlockRemovedEvent& evt) override;

private:
    // Sweeps outwards from owner in each direction that mask contains, leaving owner's own cell
    // out.
    void FireLines(Block* owner, EDirection mask);
};

// Rectangle and spike bombs.
class RectRemovalAbility final : public AAbility,
                                 public IMatchedAbilityTrigger,
                                 public IRemovedAbilityTrigger,
                                 public ITappedAbilityTrigger
{
public:
    static constexpr int RADIUS = 1;
    static constexpr int DOUBLE_RADIUS = 2;

    // Implementing all three interfaces puts this ability in all three trigger lists.
    explicit RectRemovalAbility(GameInstance& game) : AAbility(game, EAbilityType::RectRemoval) {}
    bool WillTrigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlockRemovedEvent& evt) override;
    bool WillTrigger(Block* tapped) override;
    bool Trigger(Block* tapped) override;

private:
    static bool Qualifies(const Block* block);
    void GoOff(Block* block, EAbilityTrigger trigger);
    void ClearSquare(Block* remover, int radius, EAbilityTrigger trigger);
};

// The firecracker: random removals.
class RandomRemovalAbility final : public AAbility,
                                   public IMatchedAbilityTrigger,
                                   public IRemovedAbilityTrigger,
                                   public ITappedAbilityTrigger
{
public:
    // With 8 or more blocks on the Main layer, six picks are made and may hit the same block
    // twice.
    static constexpr int FIRECRACKER_COUNT = 6;

    explicit RandomRemovalAbility(GameInstance& game) : AAbility(game, EAbilityType::RandomRemoval) {}
    bool WillTrigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlocksMatchedEvent& evt) override;
    bool Trigger(const BlockRemovedEvent& evt) override;
    bool WillTrigger(Block* tapped) override;
    // Queues only the firecracker itself; the random removals follow when that removal is applied.
    bool Trigger(Block* tapped) override;

private:
    void GoOff(Block* source, EAbilityTrigger trigger);
    std::vector<Block*> _chosen;
};

} // namespace Vantrel::Gameplay::Logic
