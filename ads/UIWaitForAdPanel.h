#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel::Ads
{

// Covers the screen while a rewarded advert is under way; its caller shows it before the request
// and hides it when the provider answers (granted or not).
class UIWaitForAdPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* WAIT_TEXT_LOC_KEY = "ui_wait_for_ad_key";

    UIWaitForAdPanel() = default;
    // A copy is linked to its own text.
    UIWaitForAdPanel(const UIWaitForAdPanel& other) : UIPanel(other), _text(other._text) {}

    void SetText(Engine::Text* text) { _text = text; }
    Engine::Text* Text() const { return _text.Get(); }

    void OnLocalizationChanged() override;

    void ForEachReference(Kestrum::ReferenceFields& field) override { field("Text", _text); }

protected:
    void OnCloned(const Engine::CloneMap& map) override { Kestrum::RemapReferences(*this, map); }

private:
    Engine::Handle<Engine::Text> _text;
};

} // namespace Vantrel::Ads

namespace Vantrel
{

// Builds the panel's template under parent (UIWaitForAdPanelLayout.cpp).
UIPanel* BuildUIWaitForAdPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
