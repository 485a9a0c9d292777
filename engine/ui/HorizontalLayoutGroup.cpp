/*
 * Measures the active children in one pass and positions them in a second, because centring needs
 * the full row width before the first child can be placed. Values are compared before they are
 * set, so a settled row calls no setter when it is applied again.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void HorizontalLayoutGroup::Apply()
{
    GameObject* object = GetGameObject();
    RectTransform* own = object->GetRectTransform();
    if (own == nullptr)
    {
        return;
    }
    float rowWidth = PaddingLeft + PaddingRight;
    int placed = 0;
    for (std::size_t i = 0; i < object->ChildCount(); ++i)
    {
        GameObject* child = object->Child(i);
        if (child->GetRectTransform() != nullptr && child->ActiveSelf() && !child->IsDestroyed())
        {
            // Spacing goes before every counted child but the first: three children of 100 with
            // Spacing 10 add 320.
            rowWidth += child->GetRectTransform()->SizeDelta().x + (placed > 0 ? Spacing : 0.0f);
            ++placed;
        }
    }
    _width = rowWidth;
    // Between unequal anchors SizeDelta is only added to the anchored span, so the row width must
    // not be written there.
    if (FitWidth && own->AnchorMin().x == own->AnchorMax().x && own->SizeDelta().x != rowWidth)
    {
        own->SetSizeDelta({rowWidth, own->SizeDelta().y});
    }
    // Children hang from the middle of the left edge; a row narrower than the object is centred.
    const float start = FitWidth ? 0.0f : (own->Size().x - rowWidth) * 0.5f;
    float x = start + PaddingLeft;
    for (std::size_t i = 0; i < object->ChildCount(); ++i)
    {
        GameObject* child = object->Child(i);
        RectTransform* rect = child->GetRectTransform();
        if (rect == nullptr || !child->ActiveSelf() || child->IsDestroyed())
        {
            continue;
        }
        if (rect->AnchorMin() != Vector2{0.0f, 0.5f} || rect->AnchorMax() != Vector2{0.0f, 0.5f})
        {
            rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        }
        const Vector2 size = rect->SizeDelta();
        // The anchored position places the pivot, not the corner: x 10, width 100 and pivot 0.5
        // give 60.
        const Vector2 position{x + rect->Pivot().x * size.x, (rect->Pivot().y - 0.5f) * size.y};
        if (rect->AnchoredPosition() != position)
        {
            rect->SetAnchoredPosition(position);
        }
        x += size.x + Spacing;
    }
}

} // namespace Engine
