#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "tools/Event.h"
#include "view/AGameView.h"
#include "view/AnimationManager.h"
#include "view/PlayerInputHandler.h"

#include <functional>
#include <memory>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace Vantrel::Gameplay::View
{

class BlockViewPool;
class BoardView;
class GameplayVisualRegistry;
class VFXManager;

// Shows one running level and drives it. Each frame, while it has a level and is enabled:
//   1. the level's blocking animations step (BlockingAnimations; a finished one releases its
//      pause, so a waiting turn state may go on in this same frame);
//   2. the level logic steps once (GameInstance::Update);
//   3. while the turn waits for the player, the touch input is read (Input).
// The level must outlive the view.
class GameInstanceView : public AGameView
{
public:
    GameInstanceView() = default;
    GameInstanceView(const GameInstanceView& other);
    ~GameInstanceView() override;

    std::unique_ptr<AnimationManager> BlockingAnimations;
    std::unique_ptr<PlayerInputHandler> Input;
    // Editor links.
    Engine::Handle<Engine::Camera> Camera;
    Engine::Handle<View::BoardView> Board;
    Engine::Handle<View::VFXManager> VFXManager;
    Engine::Handle<View::BlockViewPool> BlockViewPool;
    const GameplayVisualRegistry* Registry = nullptr;
    // Raised at the end of Initialize: what follows the level's events from here on runs
    // before the board view's and the effects' listeners.
    Tools::Event<Logic::GameInstance&> OnInitialized;

    // Shows `game`: the board view subscribes first, then the effects manager, so that the
    // effects' listeners run first (newest first) and still find the views they need.
    void Initialize(Logic::GameInstance& game);
    void Disable() { _isEnabled = false; }
    void Enable() { _isEnabled = true; }
    void Uninitialize()
    {
        _game = nullptr;
        _whenSettled = nullptr;
    }

    Logic::GameInstance* Game() const { return _game; }
    bool IsEnabled() const { return _isEnabled; }
    // The level waits for the player and nothing is animating.
    bool IsAtRest() const;
    // Every block stands in its cell: no animation holds a pause on the level (effects may still
    // fly; whether or not the player has the turn, as after the level's end).
    bool IsSettled() const;
    // Calls `settled` once, in the first frame that leaves the board settled (at once when it is),
    // or after `patience` seconds of enabled frames at the latest. A later call replaces it.
    void WhenSettled(std::function<void()> settled, float patience = 3.0f);

protected:
    void Update(float deltaTime) override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Logic::GameInstance* _game = nullptr;
    bool _isEnabled = true;
    std::function<void()> _whenSettled;
    float _settleLeft = 0.0f;
};

} // namespace Vantrel::Gameplay::View
