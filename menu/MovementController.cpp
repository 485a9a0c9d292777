/*
 * Moves each cloud's rectangle every frame by its own speed and turns it round at the limits. The
 * direction is kept in the cloud itself.
 */
#include "menu/MovementController.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Vantrel
{

void MovementController::Start()
{
    _rectTransf.clear();
    _rectTransf.reserve(Clouds.size());
    for (const auto& cloud : Clouds)
    {
        // An empty cloud still takes a place, which keeps both lists aligned by index.
        _rectTransf.emplace_back(cloud ? cloud->GetGameObject()->GetRectTransform() : nullptr);
    }
}

void MovementController::Update(float deltaTime)
{
    // Clouds added after Start have no rectangle here and are not moved.
    const std::size_t count = std::min(Clouds.size(), _rectTransf.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        Cloud* cloud = Clouds[i].Get();
        Engine::RectTransform* rect = _rectTransf[i].Get();
        if (cloud == nullptr || rect == nullptr)
        {
            continue;
        }
        Engine::Vector2 position = rect->AnchoredPosition();
        if (!cloud->Dir)
        {
            position.x -= cloud->Speed * deltaTime;
            // The position may pass the limit for a frame: with Min 0, a step of 2 from 1 gives
            // -1, and the next equal step returns to 1.
            if (position.x <= Min)
            {
                cloud->Dir = true;
            }
        }
        else
        {
            position.x += cloud->Speed * deltaTime;
            if (position.x >= Max)
            {
                cloud->Dir = false;
            }
        }
        rect->SetAnchoredPosition(position);
    }
}

void MovementController::OnCloned(const Engine::CloneMap& map)
{
    for (auto& cloud : Clouds)
    {
        cloud = map.Map(cloud);
    }
}

} // namespace Vantrel
