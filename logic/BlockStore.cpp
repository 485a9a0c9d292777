/*
 * Hands out released storage first and grows the deque only when none is free. Adding at the end
 * of a deque leaves its elements where they are, so pointers to blocks in use survive growth.
 */
#include "logic/BlockStore.h"

namespace Vantrel::Gameplay::Logic
{

Block* BlockStore::Take()
{
    if (_free.empty())
    {
        return nullptr;
    }
    Block* block = _free.back();
    _free.pop_back();
    return block;
}

Block* BlockStore::Make(int id, const BlockDefinition* definition)
{
    if (Block* block = Take())
    {
        *block = Block(id, definition);
        return block;
    }
    return &_blocks.emplace_back(id, definition);
}

Block* BlockStore::MakeCopy(const Block& original)
{
    if (Block* block = Take())
    {
        *block = original;
        return block;
    }
    return &_blocks.emplace_back(original);
}

void BlockStore::ReleaseAll()
{
    _free.clear();
    // Take pops from the back, hence the reverse walk below: the first block made is pushed last.
    _free.reserve(_blocks.size());
    // Handed out again in the order they were first made.
    for (auto it = _blocks.rbegin(); it != _blocks.rend(); ++it)
    {
        _free.push_back(&*it);
    }
}

} // namespace Vantrel::Gameplay::Logic
