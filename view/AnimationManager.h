#pragma once

#include <memory>
#include <vector>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
class PauseManager;
} // namespace Vantrel::Gameplay::Logic

namespace Vantrel::Gameplay::View
{

class AAnimator;

// Steps every registered animator once per frame. Each registration of a pausing animator
// holds one pause on the level until the animator finishes.
class AnimationManager
{
public:
    explicit AnimationManager(Logic::GameInstance& game);
    ~AnimationManager();
    AnimationManager(const AnimationManager&) = delete;
    AnimationManager& operator=(const AnimationManager&) = delete;

    // Registers `animator` (kept alive while registered); a pausing one pushes a pause.
    void Push(std::shared_ptr<AAnimator> animator);
    // One step of every animator registered before this call; finished ones are removed
    // and release their pause.
    void Update(float deltaTime);

    std::size_t RunningCount() const { return _running.size(); }
    Logic::GameInstance& Game() const { return _game; }

private:
    Logic::PauseManager& Pauses() const;

    std::vector<std::shared_ptr<AAnimator>> _running;
    Logic::GameInstance& _game;
};

} // namespace Vantrel::Gameplay::View
