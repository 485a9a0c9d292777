#pragma once

#include "logic/states/AGameState.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Block;
class Board;
class Layer;
struct Position;
enum class EDirection : std::int32_t;

// Lets Main-layer blocks fall, slide and refill from spawners until the board is still.
class GravityGameState final : public AGameState
{
public:
    explicit GravityGameState(GameInstance& game);

    bool ObeyPause() const override { return false; }
    void OnEnter() override;

    void DetectSliding();
    bool Gravity();
    bool MoveBlocks(Layer& mainLayer, EDirection direction);
    static bool CanMoveTo(const Board& board, const Layer& layer, const Position& position);
    int SpawnNewBlocks(Layer& layer);

private:
    void AddMomentum(Block* block);

    std::vector<Block*> _hasMomentum;
};

} // namespace Vantrel::Gameplay::Logic
