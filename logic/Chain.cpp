/*
 * Turns one detected match into queued removals. IsValid gates Resolve, so a chain that is empty,
 * was hit by TryInvalidate or holds an inactive block changes nothing. Otherwise one block may be
 * transformed, and the rest go to the DeathManager, which applies them later.
 */
#include "logic/Chain.h"

#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/GameInstance.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vantrel::Gameplay::Logic
{

bool Chain::IsValid() const
{
    if (Blocks.empty() || m_Invalidated)
    {
        return false;
    }
    return std::all_of(Blocks.begin(), Blocks.end(), [](const Block* block) { return block->IsActive(); });
}

// Marks this chain, not the argument, as soon as the two share one block.
void Chain::TryInvalidate(const Chain& chain)
{
    for (const Block* block : chain.Blocks)
    {
        if (std::find(Blocks.begin(), Blocks.end(), block) != Blocks.end())
        {
            m_Invalidated = true;
            return;
        }
    }
}

bool Chain::Resolve(Board& board)
{
    if (!IsValid())
    {
        return false;
    }
    Block* chosen = Origin;
    // The first recently moved block in list order is chosen; the origin stands in when none has
    // moved.
    for (Block* block : Blocks)
    {
        if (board.HasMovedRecently(block))
        {
            chosen = block;
            break;
        }
    }
    if (const BlockDefinition* special = chosen->Definition()->GetTransformation(*this))
    {
        // Taken out before the loop below, so the transformed block is not queued: a chain of five
        // queues four removals.
        Blocks.erase(std::find(Blocks.begin(), Blocks.end(), chosen));
        board.Transform(chosen, special, &Blocks);
    }
    for (Block* block : Blocks)
    {
        board.Game.DeathManager->Remove(block, chosen, EAbilityTrigger::None, EAbilityType::None);
    }
    return true;
}

std::string Chain::ToString() const
{
    return fmt::format("[Shape: {0}, Origin: {1}, Length: {2}]", Logic::ToString(Shape),
                       Origin ? Origin->ToString() : std::string("null"), Blocks.size());
}

} // namespace Vantrel::Gameplay::Logic
