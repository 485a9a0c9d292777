/*
 * Keeps a pooled view's picture, shadow, markers, collider and animations in step with one logic
 * block. Cloning redirects the part handles to the copy's own parts, Awake records the base
 * animator speed, and Initialize binds board and block and resets what an earlier use left behind.
 * From then on two animation paths run side by side: Animator, stepped by its manager, moves and
 * scales the view's transform, while EngineAnimator, stepped in Update here, drives the visual.
 */
#include "view/BlockView.h"

#include "logic/Block.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"

namespace Vantrel::Gameplay::View
{

// The copied handles still point at the source's parts until OnCloned maps them; board, block and
// both animators keep their empty defaults until Initialize.
BlockView::BlockView(const BlockView& other)
    : AGameView(other), IAnimatedBlockView(other), Image(other.Image), Collider(other.Collider),
      EngineAnimatorController(other.EngineAnimatorController), Shadow(other.Shadow),
      HintMarker(other.HintMarker), SelectionMarker(other.SelectionMarker),
      _baseAnimatorSpeed(other._baseAnimatorSpeed)
{
}

BlockView::~BlockView() = default;

void BlockView::OnCloned(const Engine::CloneMap& map)
{
    Image = map.Map(Image);
    Collider = map.Map(Collider);
    EngineAnimatorController = map.Map(EngineAnimatorController);
    Shadow = map.Map(Shadow);
    HintMarker = map.Map(HintMarker);
    SelectionMarker = map.Map(SelectionMarker);
}

void BlockView::Awake()
{
    if (const Engine::Animator* animator = EngineAnimatorController.Get())
    {
        // Kept apart because BlockViewEngineAnimator overwrites Speed with a varied value;
        // starting each reuse from this base stops the variations from adding up.
        _baseAnimatorSpeed = animator->Speed;
    }
}

void BlockView::Initialize(View::BoardView& boardView, Logic::Block& block)
{
    Animator = MakeAnimation<LinearAnimator>(*boardView.GameView->BlockingAnimations, true, nullptr);
    BoardView = &boardView;
    FallSteps = 0;
    _block = &block;
    Engine::Transform* transform = GetTransform();
    transform->SetLocalPosition(View::BoardView::CellPosition(block.Position()));
    transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (Engine::Animator* animator = EngineAnimatorController.Get())
    {
        animator->Rebind();
    }
    SetClipArea(boardView.WorldBlockArea());
    SetHintMarker(false);
    SetSelected(false);
    RefreshSprite();
    // Set on every use: a view that showed a Main block before may now show an Over one.
    if (Engine::BoxCollider2D* collider = Collider.Get())
    {
        // Both layers must be Main: a block defined for Main but placed on another layer gets no
        // touch either.
        collider->SetEnabled(block.Definition()->LayerID == Logic::ELayerID::Main &&
                             block.Position().Layer == Logic::ELayerID::Main);
    }
    // Needs _block to be set already: the constructor calls CanIdle, which reads Block(), to
    // decide whether to draw an idle delay.
    EngineAnimator.emplace(*this);
}

std::optional<Engine::Rect> BlockView::EffectArea() const
{
    return BoardView != nullptr ? BoardView->WorldBlockArea() : std::nullopt;
}

void BlockView::SetClipArea(const std::optional<Engine::Rect>& area)
{
    for (Engine::SpriteRenderer* renderer : {Image.Get(), Shadow.Get()})
    {
        if (renderer != nullptr)
        {
            renderer->ClipArea = area;
        }
    }
}

void BlockView::Update(float deltaTime)
{
    if (EngineAnimator)
    {
        EngineAnimator->Update(deltaTime);
    }
    // The fall has landed: a small squash, held by nothing.
    if (FallSteps > 0 && Animator && Animator->Count() == 0 && Animator->State() != EAnimationState::Running)
    {
        // Cleared so that the next Update does not queue a second squash for the same fall. The
        // squash animator is only a local here, but queuing its first item registers it with the
        // manager, which keeps it alive until it finishes.
        FallSteps = 0;
        const std::shared_ptr<AAnimator> squash =
            MakeAnimation<LinearAnimator>(Animator->Manager(), false, nullptr);
        squash
            ->Scale(*GetTransform(), View::BoardView::LANDING_SQUASH_SCALE,
                    View::BoardView::LANDING_SQUASH_SETTINGS)
            .Scale(*GetTransform(), {1.0f, 1.0f, 0.0f}, View::BoardView::LANDING_SQUASH_SETTINGS);
    }
}

void BlockView::SetHintMarker(bool shown)
{
    if (Engine::GameObject* marker = HintMarker.Get())
    {
        marker->SetActive(shown);
    }
}

void BlockView::SetSelected(bool selected)
{
    if (Engine::GameObject* marker = SelectionMarker.Get())
    {
        marker->SetActive(selected);
    }
}

ICellLockBoard* BlockView::LockBoard()
{
    return BoardView;
}

void BlockView::RefreshSprite()
{
    if (_block == nullptr)
    {
        return;
    }
    const Logic::BlockDefinition& definition = *_block->Definition();
    if (Engine::SpriteRenderer* image = Image.Get())
    {
        image->SetSprite(definition.Image);
        // White undoes the group colour that a reused view may still carry from an earlier missing
        // picture. IsMissing is asked after SetSprite because the answer concerns the picture just
        // set.
        image->Tint = Engine::Color::White();
        if (image->IsMissing())
        {
            const Logic::Color group = Logic::EBlockGroupExt::ToColor(definition.BlockGroup);
            image->SetSprite("");
            image->Tint = {group.R, group.G, group.B, group.A};
        }
    }
    if (Engine::SpriteRenderer* shadow = Shadow.Get())
    {
        shadow->SetSprite(definition.Shadow);
        shadow->SetEnabled(!definition.Shadow.empty() && !shadow->IsMissing());
    }
}

void BlockView::SetAnimation(EAnimationType type, int variant)
{
    if (EngineAnimator)
    {
        EngineAnimator->SetAnimation(type, variant);
    }
}

Logic::EBlockGroup BlockView::BlockGroup() const
{
    return _block != nullptr ? _block->Definition()->BlockGroup : Logic::EBlockGroup::Special;
}

} // namespace Vantrel::Gameplay::View
