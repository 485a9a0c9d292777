/*
 * Polls the pointer once per frame and turns it into taps, double taps and swipes on the player's
 * current turn input. A press finds the block under it and may select it, later held frames
 * measure the drag from that press, and the release decides whether the selection survives. The
 * selection is the state that links these frames; game and board events can also end it between
 * them.
 */
#include "view/PlayerInputHandler.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "logic/Block.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"
#include "view/BlockView.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"

namespace Vantrel::Gameplay::View
{

using Logic::EDirection;

PlayerInputHandler::PlayerInputHandler(GameInstanceView& gameView, Logic::Player& player)
    : _gameView(&gameView), _player(&player)
{
    _binder.Bind(player.Game.Events->OnStateChanged, this, &PlayerInputHandler::OnStateChanged);
    if (BoardView* board = gameView.Board.Get())
    {
        _binder.Bind(board->OnBlockViewLeft, this, &PlayerInputHandler::OnBlockViewLeft);
    }
}

EDirection PlayerInputHandler::DirectionOf(Engine::Vector2 drag)
{
    // The sectors of the angle atan2(y, x) in degrees, compared without rounding so that the
    // borders fall exactly: -45 Right, 45 Up, 135 Left, -135 Down.
    const float x = drag.x;
    const float y = drag.y;
    // Each sector owns its lower border: (1, -1) is Right, (1, 1) is Up, (-1, 1) is Left and (-1,
    // -1) is Down.
    if (x > 0.0f && -x <= y && y < x)
    {
        return EDirection::Right;
    }
    if (y > 0.0f && -y < x && x <= y)
    {
        return EDirection::Up;
    }
    if (y < 0.0f && y <= x && x < -y)
    {
        return EDirection::Down;
    }
    // A zero drag would land here too, since the tests above need a nonzero component; Update only
    // asks once the drag has passed its threshold.
    return EDirection::Left;
}

// Returns false and leaves both outputs untouched while the camera or the board is gone. The world
// point serves the collider test, the board point the distances.
bool PlayerInputHandler::ToBoard(Engine::Vector2 screen, Engine::Vector3& world, Engine::Vector2& board) const
{
    const Engine::Camera* camera = _gameView->Camera.Get();
    const BoardView* boardView = _gameView->Board.Get();
    if (camera == nullptr || boardView == nullptr)
    {
        return false;
    }
    world = camera->ScreenToWorldPoint(screen);
    board = boardView->GetTransform()->InverseTransformPoint(world.XY());
    return true;
}

void PlayerInputHandler::Select(BlockView* view, Engine::Vector2 boardPoint)
{
    // Selecting the same block again skips the switch-off but still renews the time and the drag
    // origin below.
    if (BlockView* previous = _selectedBlock.Get(); previous != nullptr && previous != view)
    {
        previous->SetSelected(false);
    }
    _selectedBlock = view;
    _selectionTime = static_cast<float>(Engine::World::Current().Time());
    _dragFromPosition = boardPoint;
    view->SetSelected(true);
}

void PlayerInputHandler::ClearSelection()
{
    if (BlockView* view = _selectedBlock.Get())
    {
        view->SetSelected(false);
    }
    _selectedBlock.Reset();
}

void PlayerInputHandler::Update()
{
    Engine::World& world = Engine::World::Current();
    const Engine::PointerInput& pointer = world.Pointer();
    BoardView* board = _gameView->Board.Get();
    // Read again each frame, so a changed turn input takes effect at once; without one the frame
    // is ignored.
    Logic::ATurnInput* input = _player->Input;
    if (board == nullptr || input == nullptr)
    {
        return;
    }
    Engine::Vector3 p;
    Engine::Vector2 boardPoint;
    if (pointer.PressedThisFrame())
    {
        // Decided at the press and kept until the release, so a drag that began on the interface
        // cannot become a swipe after sliding over the board.
        _pressOnInterface = Engine::EventSystem::Of(world).Raycast(pointer.Position()) != nullptr;
        if (!_pressOnInterface && ToBoard(pointer.Position(), p, boardPoint))
        {
            _pressPosition = boardPoint;
            BlockView* hit = nullptr;
            for (const auto& handle : board->BlockViews)
            {
                BlockView* view = handle.Get();
                const Engine::BoxCollider2D* collider = view != nullptr ? view->Collider.Get() : nullptr;
                if (collider != nullptr && collider->OverlapPoint(p.XY()))
                {
                    // Where colliders overlap, the first view in list order wins.
                    hit = view;
                    break;
                }
            }
            if (hit != nullptr)
            {
                const float now = static_cast<float>(world.Time());
                const Logic::Position position = hit->Block()->Position();
                // A block selected at 5.0 s is double-tapped by a press at 5.9 s; at 6.1 s the
                // press goes through Tap like a first one.
                if (hit == _selectedBlock.Get() && now <= _selectionTime + DOUBLE_TAP_TIME)
                {
                    input->DoubleTap(position);
                }
                else if (!input->Tap(position))
                {
                    Select(hit, boardPoint);
                }
            }
        }
    }
    else if (pointer.Held() && !_pressOnInterface && _selectedBlock &&
             ToBoard(pointer.Position(), p, boardPoint))
    {
        // Measured from the press that selected the block, which need not be the latest press.
        const Engine::Vector2 d = boardPoint - _dragFromPosition;
        if (d.Length() > DRAG_THRESHOLD)
        {
            BlockView* view = _selectedBlock.Get();
            const EDirection direction = DirectionOf(d);
            // The view is fetched first because this empties the handle. With the selection gone,
            // further dragging in the same press sends no second swipe.
            ClearSelection();
            if (!input->Match(view->Block()->Position(), direction))
            {
                board->ShakeBlock(*view, direction);
            }
        }
    }
    // Not an else branch: a press and its release can fall in the same frame, and both have to be
    // handled.
    if (pointer.ReleasedThisFrame())
    {
        if (BlockView* view = _selectedBlock.Get())
        {
            // The highlight shows the press; the selection itself outlives a tap.
            view->SetSelected(false);
            // Released 0.2 cells from the press, the block stays selected for a double tap or a
            // later drag; at 0.5 cells the selection is dropped.
            if (!_pressOnInterface && ToBoard(pointer.Position(), p, boardPoint) &&
                (boardPoint - _pressPosition).Length() >= TAP_SLOP)
            {
                ClearSelection();
            }
        }
        _pressOnInterface = false;
    }
}

void PlayerInputHandler::OnStateChanged(Logic::AGameState*, Logic::AGameState* oldState)
{
    // Only leaving the player's input matters; entering it, or a change with no old state, keeps
    // the selection.
    if (oldState != nullptr && oldState->ID == Logic::EGameStateID::PlayerInput)
    {
        ClearSelection();
    }
}

void PlayerInputHandler::OnBlockViewLeft(BlockView* view)
{
    if (_selectedBlock.Target() == view)
    {
        ClearSelection();
    }
}

} // namespace Vantrel::Gameplay::View
