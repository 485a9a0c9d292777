/*
 * Builds a waiting window with one caption, whose text is caught in a handle through Bind and
 * given to the panel component after Build.
 */
#include "ads/UIWaitForAdPanel.h"

#include "ui/PanelParts.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UIPanel* BuildUIWaitForAdPanel(Engine::Transform* parent, const TemplateContext&)
{
    Engine::Handle<Engine::Text> text;
    Engine::GameObject* root =
        WaitingWindow("UIWaitForAdPanel", Caption("Text", Theme::Body, 0, 0).Bind(text)).Build(parent);
    auto* panel = root->AddComponent<Ads::UIWaitForAdPanel>();
    panel->SetText(text.Get());
    return panel;
}

} // namespace Vantrel
