#pragma once

#include "view/AGameView.h"

namespace Vantrel::Gameplay::Logic
{
class Layer;
}

namespace Vantrel::Gameplay::View
{

// Shows one layer of the board: the layer's block views are attached under it.
class LayerView : public AGameView
{
public:
    void Initialize(Logic::Layer& layer) { _layer = &layer; }
    void Uninitialize() { _layer = nullptr; }
    Logic::Layer* GetLayer() const { return _layer; }

private:
    Logic::Layer* _layer = nullptr;
};

} // namespace Vantrel::Gameplay::View
