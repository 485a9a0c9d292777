#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "logic/BoardEnums.h"
#include "tools/EventBinder.h"

namespace Vantrel::Gameplay::Logic
{
class AGameState;
class Player;
} // namespace Vantrel::Gameplay::Logic

namespace Vantrel::Gameplay::View
{

class BlockView;
class GameInstanceView;

// Turns presses and drags of the primary pointer (mouse or first touch) into the gestures of the
// player's current turn input: a press on a block taps it (or, on the block selected less than
// DOUBLE_TAP_TIME before, double-taps it); a press the input does not take selects the block, and
// dragging more than DRAG_THRESHOLD cells from the press sends a swipe (a match) from it in one of
// four directions. Distances are measured in board space (cells), whatever the board's placement.
//
// Beyond that: presses on the user interface (a button, a panel) are left to it; the selected
// block is highlighted while the pointer is held; a release less than TAP_SLOP cells from its
// press keeps the selection (a tap), a longer one ends it (a drag given up); the selection also
// ends when the turn leaves the player's input and when its view
// leaves the board; a swipe the input refuses (a block that does not move, no cell to go to)
// shakes the block.
class PlayerInputHandler
{
public:
    static constexpr float DOUBLE_TAP_TIME = 1.0f;
    static constexpr float DRAG_THRESHOLD = 0.8f;
    static constexpr float TAP_SLOP = 1.0f / 3.0f;

    PlayerInputHandler(GameInstanceView& gameView, Logic::Player& player);
    PlayerInputHandler(const PlayerInputHandler&) = delete;
    PlayerInputHandler& operator=(const PlayerInputHandler&) = delete;

    // One frame of gesture recognition; called while the turn waits for the player.
    void Update();

    BlockView* SelectedBlock() const { return _selectedBlock.Get(); }
    // The direction of a drag in board space (y up): Right for -45 <= angle < 45 degrees, Up for
    // 45 <= angle < 135, Down for -135 <= angle < -45, Left otherwise.
    static Logic::EDirection DirectionOf(Engine::Vector2 drag);

private:
    // The board-space point under a screen point, and the world point on the way.
    bool ToBoard(Engine::Vector2 screen, Engine::Vector3& world, Engine::Vector2& board) const;
    void Select(BlockView* view, Engine::Vector2 boardPoint);
    void ClearSelection();
    void OnStateChanged(Logic::AGameState* newState, Logic::AGameState* oldState);
    void OnBlockViewLeft(BlockView* view);

    GameInstanceView* _gameView;
    Logic::Player* _player;
    Engine::Handle<BlockView> _selectedBlock;
    // Board-space point of the press that selected the block.
    Engine::Vector2 _dragFromPosition{};
    float _selectionTime = 0.0f;
    // Board-space point of the latest press, and whether that press went to the interface.
    Engine::Vector2 _pressPosition{};
    bool _pressOnInterface = false;
    Tools::EventBinder _binder;
};

} // namespace Vantrel::Gameplay::View
