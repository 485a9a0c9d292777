/*
 * Forwards strings to two linked texts, skipping a text that is not linked.
 */
#include "framework/ui/LabelValue.h"

namespace Kestrum::UI
{

void LabelValue::SetLabelText(const std::string& text)
{
    if (Engine::Text* label = LabelText.Get())
    {
        label->SetText(text);
    }
}

void LabelValue::SetValueText(const std::string& text)
{
    if (Engine::Text* value = ValueText.Get())
    {
        value->SetText(text);
    }
}

void LabelValue::OnCloned(const Engine::CloneMap& map)
{
    // The copy must write to its own texts, not to those of the original.
    LabelText = map.Map(LabelText);
    ValueText = map.Map(ValueText);
}

} // namespace Kestrum::UI
