#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "menu/Cloud.h"

#include <vector>

namespace Vantrel
{

// Drifts the menu's clouds back and forth between Min and Max (anchored x), each at its own
// speed; their height is left alone.
class MovementController final : public Engine::Component
{
public:
    float Min = 0.0f;
    float Max = 100.0f;
    std::vector<Engine::Handle<Cloud>> Clouds;

protected:
    // Collects the clouds' rectangles, in the order of Clouds.
    void Start() override;
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::vector<Engine::Handle<Engine::RectTransform>> _rectTransf;
};

} // namespace Vantrel
