#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace Engine
{
class Transform;
}

namespace Vantrel::Gameplay::View
{
class BlockView;
}

namespace Vantrel::Scenes
{

// The block view template the block view pool copies:
//
//     BlockView        BlockView, BoxCollider2D (the cell)
//       Shadow         SpriteRenderer, a little below the block
//       Selection      SpriteRenderer (highlight), behind the visual, hidden
//       Visual         SpriteRenderer (the block's picture), Animator (idle and hint animations)
//         Hint         SpriteRenderer (hint marker), hidden
//
// The visual's animator plays "Hop" and "Wiggle" (Type Idle, Variant 0 and 1) and "Nudge" (Type
// PossibleMove) when "StartTrigger" is set, each once, back to "None" at its end.
class BlockViewTemplate
{
public:
    static constexpr float BLOCK_SIZE = 0.94f;

    // An inactive template under parent.
    static Gameplay::View::BlockView* Build(Engine::Transform* parent);
    static std::shared_ptr<const Engine::AnimatorController> Controller();
};

} // namespace Vantrel::Scenes
