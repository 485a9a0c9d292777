/*
 * Steps the registered animators in the order they were pushed and keeps the level's pauses in
 * balance: Push adds one for a pausing animator, and Update takes it back when that animator
 * finishes.
 */
#include "view/AnimationManager.h"

#include "logic/GameInstance.h"
#include "logic/PauseManager.h"
#include "view/AAnimator.h"

namespace Vantrel::Gameplay::View
{

AnimationManager::AnimationManager(Logic::GameInstance& game) : _game(game)
{
    _running.reserve(64);
}

AnimationManager::~AnimationManager() = default;

Logic::PauseManager& AnimationManager::Pauses() const
{
    return *_game.PauseManager;
}

void AnimationManager::Push(std::shared_ptr<AAnimator> animator)
{
    const bool pausing = animator->Pausing;
    _running.push_back(std::move(animator));
    if (pausing)
    {
        Pauses().PushPause();
    }
}

void AnimationManager::Update(float deltaTime)
{
    // Fixed before the loop, so an animator pushed during a step gets its first step in the next
    // Update.
    std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Pushes during the step may grow _running; the pointer stays valid, the entry is kept.
        AAnimator* animator = _running[i].get();
        if (!animator->Update(deltaTime).Finished)
        {
            continue;
        }
        // Read before the erase, which may drop the last reference to the animator.
        const bool pausing = animator->Pausing;
        _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        // At index 0 this wraps around, which is well defined for an unsigned type, and ++i
        // returns to 0, where the next animator now sits.
        --i;
        if (pausing)
        {
            Pauses().PopPause();
        }
    }
}

} // namespace Vantrel::Gameplay::View
