/*
 * Gives abilities their shared tools: removals handed to the death manager under the ability's own
 * type, and a choice of target blocks from the Main layer.
 */
#include "logic/abilities/AAbility.h"

#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/GameInstance.h"

#include <algorithm>
#include <iterator>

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

void AAbility::ChooseBlocks(Block* source, int count, std::vector<Block*>& chosen, bool coloursOnly)
{
    const std::vector<Block*>& blocks = Game.Board->GetLayer(ELayerID::Main).ActiveBlocks();
    const auto allowed = [coloursOnly](const Block* block)
    { return !coloursOnly || EBlockGroupExt::IsColor(block->Definition()->BlockGroup); };
    chosen.clear();
    // With a count of 3, five blocks are enough for random draws, while four are all taken. The
    // any_of test guarantees that the loop below can find a block; without it, a layer with no
    // allowed block but the source would never end the loop.
    if (static_cast<int>(blocks.size()) > count + 1 &&
        std::any_of(blocks.begin(), blocks.end(),
                    [&](const Block* block) { return block != source && allowed(block); }))
    {
        const int last = static_cast<int>(blocks.size()) - 1;
        while (static_cast<int>(chosen.size()) < count)
        {
            Block* block = blocks[static_cast<std::size_t>(Game.Random->NextInclusive(0, last))];
            if (block != source && allowed(block))
            {
                chosen.push_back(block);
            }
        }
        return;
    }
    // This path does not leave out the source.
    std::copy_if(blocks.rbegin(), blocks.rend(), std::back_inserter(chosen), allowed);
}

} // namespace Vantrel::Gameplay::Logic
