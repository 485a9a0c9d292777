/*
 * Makes one pass over the children with a running offset y, measured down from the object's top
 * edge, and takes the stack's height from where y ends. Setters are called only where a value
 * differs, so applying a settled layout each frame writes nothing.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void VerticalLayoutGroup::Apply()
{
    GameObject* object = GetGameObject();
    RectTransform* own = object->GetRectTransform();
    if (own == nullptr)
    {
        return;
    }
    float y = PaddingTop;
    bool first = true;
    for (std::size_t i = 0; i < object->ChildCount(); ++i)
    {
        GameObject* child = object->Child(i);
        RectTransform* rect = child->GetRectTransform();
        if (rect == nullptr || !child->ActiveSelf() || child->IsDestroyed())
        {
            continue;
        }
        // Spacing precedes every placed child but the first, so skipped children leave no gap.
        if (!first)
        {
            y += Spacing;
        }
        first = false;
        const float height = rect->SizeDelta().y;
        if (ControlWidth)
        {
            if (rect->AnchorMin() != Vector2{0, 1} || rect->AnchorMax() != Vector2{1, 1})
            {
                rect->SetAnchors({0, 1}, {1, 1});
            }
            // The anchors span the parent's width, so x is a difference from it: paddings 10 and
            // 20 give -30.
            const Vector2 size{-(PaddingLeft + PaddingRight), height};
            if (rect->SizeDelta() != size)
            {
                rect->SetSizeDelta(size);
            }
            // Places the pivot: with those paddings and a centred pivot x is 10 - 15 = -5; y = 100
            // and height 40 give -120.
            const Vector2 position{PaddingLeft - rect->Pivot().x * (PaddingLeft + PaddingRight),
                                   -y - (1.0f - rect->Pivot().y) * height};
            if (rect->AnchoredPosition() != position)
            {
                rect->SetAnchoredPosition(position);
            }
        }
        else
        {
            const Vector2 anchor{rect->AnchorMin().x, 1.0f};
            if (rect->AnchorMin().y != 1.0f || rect->AnchorMax().y != 1.0f)
            {
                rect->SetAnchors(anchor, {rect->AnchorMax().x, 1.0f});
            }
            const Vector2 position{rect->AnchoredPosition().x, -y - (1.0f - rect->Pivot().y) * height};
            if (rect->AnchoredPosition() != position)
            {
                rect->SetAnchoredPosition(position);
            }
        }
        y += height;
    }
    _height = y + PaddingBottom;
    // With unequal vertical anchors SizeDelta.y would not be the height itself.
    if (FitHeight && own->AnchorMin().y == own->AnchorMax().y && own->SizeDelta().y != _height)
    {
        own->SetSizeDelta({own->SizeDelta().x, _height});
    }
}

} // namespace Engine
