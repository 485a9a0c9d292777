#pragma once

#include "framework/Pool.h"
#include "menu/MapLevelView.h"

namespace Vantrel
{

// The pool of map markers: the levels panel sets its template (the marker template of the
// catalogue) and hands it to every region, which makes and destroys its markers directly from
// that template; so the pool itself hands nothing out.
class LevelViewPool final : public Kestrum::Pool<MapLevelView>
{
public:
    LevelViewPool() = default;
    LevelViewPool(const LevelViewPool& other) = default;
};

} // namespace Vantrel
