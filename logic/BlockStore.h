#pragma once

#include "logic/Block.h"

#include <cstddef>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

// The storage of a board's blocks. Addresses stay put while a block is in use; the storage of
// blocks released to the store is used again for new ones, so a board that is copied over and
// over allocates nothing once it has held as many blocks. A level's blocks fit in the first
// chunk of storage (made with the store) unless it keeps more than CHUNK_SIZE at once.
class BlockStore
{
public:
    static constexpr std::size_t CHUNK_SIZE = 256;

    BlockStore();

    Block* Make(int id, const BlockDefinition* definition);
    // A block equal to `original` (identity, place, kind, state and marks).
    Block* MakeCopy(const Block& original);
    // The block's storage may be used again: nothing may refer to it any more.
    void Release(Block* block) { _free.push_back(block); }
    // Every block made so far may be used again: nothing may refer to any of them any more.
    void ReleaseAll();
    // The blocks that storage is held for, in use or not.
    std::size_t Capacity() const { return _count; }

private:
    Block* Take();
    // Storage for a block not made before; its address stays put.
    template <typename... Arguments> Block* Add(Arguments&&... arguments);

    // Each chunk is made with room for CHUNK_SIZE blocks and never grows past it.
    std::vector<std::vector<Block>> _chunks;
    std::size_t _count = 0;
    std::vector<Block*> _free;
};

} // namespace Vantrel::Gameplay::Logic
