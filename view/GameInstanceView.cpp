/*
 * Drives one level from the engine's frame update: blocking animations advance first, then the
 * logic steps, then input is read if the player has the turn. Until Initialize has supplied the
 * game, Update does nothing. WhenSettled parks a callback that Update fires once the pause ends or
 * patience runs out, skipping the logic step of that frame.
 */
#include "view/GameInstanceView.h"

#include "logic/GameInstance.h"
#include "logic/PauseManager.h"
#include "logic/inputs/Player.h"
#include "view/BlockViewPool.h"
#include "view/BoardView.h"
#include "view/VFXManager.h"

#include <utility>

namespace Vantrel::Gameplay::View
{

// Copies only the links; game, animation manager and input are left for the copy's own Initialize.
GameInstanceView::GameInstanceView(const GameInstanceView& other)
    : AGameView(other), Camera(other.Camera), Board(other.Board), VFXManager(other.VFXManager),
      BlockViewPool(other.BlockViewPool), Registry(other.Registry)
{
}

GameInstanceView::~GameInstanceView() = default;

void GameInstanceView::OnCloned(const Engine::CloneMap& map)
{
    // Links are turned to the clone's own objects; Registry is not mapped and stays shared.
    Camera = map.Map(Camera);
    Board = map.Map(Board);
    VFXManager = map.Map(VFXManager);
    BlockViewPool = map.Map(BlockViewPool);
}

void GameInstanceView::Initialize(Logic::GameInstance& game)
{
    _isEnabled = true;
    _game = &game;
    // Created before the board and effects, which receive this view during their own setup.
    BlockingAnimations = std::make_unique<AnimationManager>(game);
    if (View::BoardView* board = Board.Get())
    {
        board->Initialize(*this, *game.Board);
    }
    if (View::VFXManager* effects = VFXManager.Get())
    {
        effects->Initialize(*this, game);
    }
    Input = std::make_unique<PlayerInputHandler>(*this, *game.Player);
    OnInitialized.Invoke(game);
}

bool GameInstanceView::IsAtRest() const
{
    return _game != nullptr && _game->Player->HasInput() && !_game->PauseManager->IsPaused() &&
           (!BlockingAnimations || BlockingAnimations->RunningCount() == 0);
}

bool GameInstanceView::IsSettled() const
{
    return _game != nullptr && !_game->PauseManager->IsPaused();
}

// Holds one callback at most: a later call replaces it. Without a game or a pause it runs at once.
void GameInstanceView::WhenSettled(std::function<void()> settled, float patience)
{
    if (IsSettled() || _game == nullptr)
    {
        _whenSettled = nullptr;
        settled();
        return;
    }
    _whenSettled = std::move(settled);
    _settleLeft = patience;
}

void GameInstanceView::Update(float deltaTime)
{
    if (_game == nullptr || !_isEnabled)
    {
        return;
    }
    BlockingAnimations->Update(deltaTime);
    if (_whenSettled)
    {
        // A patience of 2 with frames of 0.5 runs out in the fourth frame.
        _settleLeft -= deltaTime;
        if (IsSettled() || _settleLeft <= 0.0f)
        {
            // The call may end this view (it leaves the level): nothing of it is touched after.
            std::exchange(_whenSettled, nullptr)();
            return;
        }
    }
    _game->Update();
    // The step may have ended the level, and its listeners dropped or frozen this view.
    if (_game != nullptr && _isEnabled && _game->Player->HasInput() && Input)
    {
        Input->Update();
    }
}

void GameInstanceView::OnDestroy()
{
    AGameView::OnDestroy();
    Input.reset();
    _whenSettled = nullptr;
}

} // namespace Vantrel::Gameplay::View
