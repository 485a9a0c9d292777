/*
 * Passes removals to the game's DeathManager with the ability's own Type attached, and picks the
 * blocks that random abilities hit.
 */
#include "logic/abilities/AAbility.h"

#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

bool AAbility::RemoveAt(const Position& position, Block* removedBy, EAbilityTrigger trigger)
{
    return Game.DeathManager->Remove(position, removedBy, trigger, Type);
}

bool AAbility::Remove(Block* block, Block* removedBy, EAbilityTrigger trigger)
{
    return Game.DeathManager->Remove(block, removedBy, trigger, Type);
}

void AAbility::ChooseBlocks(Block* source, int count, std::vector<Block*>& chosen)
{
    const std::vector<Block*>& blocks = Game.Board->GetLayer(ELayerID::Main).ActiveBlocks();
    chosen.clear();
    // With count 6 the random branch needs at least 8 blocks; 7 or fewer are all taken, source
    // included if it is there.
    if (static_cast<int>(blocks.size()) > count + 1)
    {
        const int last = static_cast<int>(blocks.size()) - 1;
        // Draws of source are thrown away; the size check above guarantees other blocks, so the
        // loop can end.
        while (static_cast<int>(chosen.size()) < count)
        {
            Block* block = blocks[static_cast<std::size_t>(Game.Random->NextInclusive(0, last))];
            if (block != source)
            {
                chosen.push_back(block);
            }
        }
        return;
    }
    chosen.assign(blocks.rbegin(), blocks.rend());
}

} // namespace Vantrel::Gameplay::Logic
