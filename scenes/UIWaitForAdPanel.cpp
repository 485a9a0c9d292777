/*
 * Builds a waiting window with one text line and passes that text to the panel component once
 * Build has filled the handle.
 */
#include "ads/UIWaitForAdPanel.h"

#include "scenes/ShopParts.h"
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

UIPanel* BuildUIWaitForAdPanel(Engine::Transform* parent, const TemplateContext&)
{
    Engine::Handle<Engine::Text> text;
    Engine::GameObject* root =
        WaitingWindow("UIWaitForAdPanel", Caption("Text", Theme::Body, 0, 0).Bind(text)).Build(parent);
    auto* panel = root->AddComponent<Ads::UIWaitForAdPanel>();
    panel->SetText(text.Get());
    return panel;
}

} // namespace Vantrel::Scenes
