/*
 * Hands out block storage that keeps its address, taking released blocks before making new ones.
 * Make and MakeCopy overwrite a block from the free list if Take finds one, and otherwise let Add
 * append to the last chunk.
 */
#include "logic/BlockStore.h"

#include <utility>

namespace Vantrel::Gameplay::Logic
{

BlockStore::BlockStore()
{
    _chunks.reserve(8);
    _chunks.emplace_back().reserve(CHUNK_SIZE);
    _free.reserve(CHUNK_SIZE);
}

template <typename... Arguments> Block* BlockStore::Add(Arguments&&... arguments)
{
    // A 257th block in a chunk would make its vector reallocate and leave dangling every pointer
    // handed out from it.
    if (_chunks.back().size() == CHUNK_SIZE)
    {
        _chunks.emplace_back().reserve(CHUNK_SIZE);
    }
    ++_count;
    return &_chunks.back().emplace_back(std::forward<Arguments>(arguments)...);
}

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
    return Add(id, definition);
}

Block* BlockStore::MakeCopy(const Block& original)
{
    if (Block* block = Take())
    {
        *block = original;
        return block;
    }
    return Add(original);
}

void BlockStore::ReleaseAll()
{
    // Blocks released singly are in this list already and would otherwise be listed twice.
    _free.clear();
    _free.reserve(_count);
    // Handed out again in the order they were first made.
    for (auto chunk = _chunks.rbegin(); chunk != _chunks.rend(); ++chunk)
    {
        for (auto it = chunk->rbegin(); it != chunk->rend(); ++it)
        {
            _free.push_back(&*it);
        }
    }
}

} // namespace Vantrel::Gameplay::Logic
