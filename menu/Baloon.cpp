/*
 * Raises a user-interface object by setting its height to a start height plus the distance risen
 * since the last restart; without a RectTransform it does nothing.
 */
#include "menu/Baloon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vantrel
{

void Baloon::SetMotion(float speed, float resetToHeight, float resetAtHeight)
{
    _speed = speed;
    _resetToHeight = resetToHeight;
    _resetAtHeight = resetAtHeight;
}

void Baloon::Start()
{
    _rectTransform = GetGameObject()->GetRectTransform();
    if (_rectTransform != nullptr)
    {
        _initialPosition = _rectTransform->AnchoredPosition();
    }
}

void Baloon::Update(float deltaTime)
{
    if (_rectTransform == nullptr)
    {
        return;
    }
    _distance += deltaTime * _speed;
    Engine::Vector2 position{_rectTransform->AnchoredPosition().x, _initialPosition.y + _distance};
    if (position.y >= _resetAtHeight)
    {
        _distance = 0.0f;
        position = {_initialPosition.x, _resetToHeight};
        // Later rises count from the reset height instead of the placed one; the x of the start
        // position is kept for the next restart.
        _initialPosition.y = _resetToHeight;
    }
    _rectTransform->SetAnchoredPosition(position);
}

} // namespace Vantrel
