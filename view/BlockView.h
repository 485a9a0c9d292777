#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "view/AGameView.h"
#include "view/BlockViewEngineAnimator.h"
#include "view/IAnimatedBlockView.h"
#include "view/LinearAnimator.h"

#include <memory>
#include <optional>

namespace Vantrel::Gameplay::Logic
{
class Block;
}

namespace Vantrel::Gameplay::View
{

class BoardView;

// Shows one block of the board. The view object carries the collider and is moved and scaled by
// the view's animation program; its visual child carries the picture and the engine animator of
// the idle and hint animations; a shadow lies under the visual, and a hint marker and a selection
// highlight appear when asked. Views are pooled: Initialize makes a used one new.
class BlockView : public AGameView, public IAnimatedBlockView
{
public:
    BlockView() = default;
    // A copy (of the pool's template) keeps the links to its own parts and nothing of a level.
    BlockView(const BlockView& other);
    ~BlockView() override;

    // Editor links.
    Engine::Handle<Engine::SpriteRenderer> Image;
    Engine::Handle<Engine::BoxCollider2D> Collider;
    Engine::Handle<Engine::Animator> EngineAnimatorController;
    Engine::Handle<Engine::SpriteRenderer> Shadow;
    Engine::Handle<Engine::GameObject> HintMarker;
    Engine::Handle<Engine::GameObject> SelectionMarker;

    // Set by Initialize.
    View::BoardView* BoardView = nullptr;
    std::shared_ptr<LinearAnimator> Animator;
    // Cells of the fall under way queued so far (0 while the view stands still).
    int FallSteps = 0;
    // Made anew in place by every Initialize.
    std::optional<BlockViewEngineAnimator> EngineAnimator;

    // Shows `block` at its cell, at scale 0 (its spawn program grows it), with a fresh animator;
    // only Main-layer blocks can be touched.
    void Initialize(View::BoardView& boardView, Logic::Block& block);
    Logic::Block* Block() const { return _block; }
    // The engine animator's speed the view was made with.
    float BaseAnimatorSpeed() const { return _baseAnimatorSpeed; }

    // Draws the block's picture and shadow only inside `area` (world space); none: everywhere.
    void SetClipArea(const std::optional<Engine::Rect>& area);
    void SetHintMarker(bool shown);
    void SetSelected(bool selected);

    // IAnimatedBlockView
    ICellLockBoard* LockBoard() override;
    // The picture of the block's current definition; a missing picture (logged once by the
    // picture library) is drawn as a plain square in the group's colour.
    void RefreshSprite() override;
    void SetAnimation(EAnimationType type, int variant) override;
    Engine::Transform* ViewTransform() override { return GetTransform(); }
    Logic::EBlockGroup BlockGroup() const override;
    std::optional<Engine::Rect> EffectArea() const override;

protected:
    void Awake() override;
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Logic::Block* _block = nullptr;
    float _baseAnimatorSpeed = 1.0f;
};

} // namespace Vantrel::Gameplay::View
