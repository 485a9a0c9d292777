#pragma once

#include "framework/Pool.h"
#include "view/BlockView.h"

namespace Vantrel::Gameplay::View
{

// The pool of block views, copied from the block view template.
class BlockViewPool : public Kestrum::Pool<BlockView>
{
};

} // namespace Vantrel::Gameplay::View
