/*
 * Sends pointer clicks at one screen point where the buttons of two panels overlap and checks
 * which panel answers. The fixture registers inactive templates with the UI manager; the test asks
 * the manager for live copies, listens to their results and then shows, hides and clicks them.
 * Showing a panel puts it on top, so the order of the Show calls decides who gets the click.
 */
#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using Engine::GameObject;

namespace
{
// Both panels report to one object through separate counters, so a click that reaches the wrong
// panel, or both, is visible.
struct Clicks
{
    int Close = 0;
    int Positive = 0;
    void OnClose() { ++Close; }
    void OnPositive() { ++Positive; }
};

// A full-canvas panel object with one button of 400 x 200 canvas units at the centre.
Engine::Button* AddCentredButton(GameObject* panel, const char* name)
{
    // Filling the canvas puts the panel's centre, and with it the button, at the centre of the
    // canvas.
    panel->GetRectTransform()->Stretch();
    GameObject* object = GameObject::CreateUI(name, panel->GetTransform());
    object->GetRectTransform()->Place({0.5f, 0.5f}, {400.0f, 200.0f});
    object->AddComponent<Engine::Image>();
    return object->AddComponent<Engine::Button>();
}

// Pointer clicks through the engine's event system on panels made by the UI manager.
class PanelClickTest : public testing::Test, protected UiTestSupport::LanguageFiles
{
protected:
    void SetUp() override
    {
        UseLanguage(Kestrum::LanguageCodes::en_us);
        GameObject* root = GameObject::Create("UI");
        manager = root->AddComponent<UIManager>();
        GameObject* canvasObject = GameObject::CreateUI("MainCanvas", root->GetTransform());
        manager->SetCanvas(UICanvasType::MainCanvas, canvasObject->AddComponent<Engine::Canvas>());
        GameObject* templates = GameObject::Create("Templates", root->GetTransform());
        // Keeps the templates themselves from being shown or clicked.
        templates->SetActive(false);

        GameObject* popup = GameObject::CreateUI("Popup", templates->GetTransform());
        auto* popupTemplate = popup->AddComponent<UIGenericPopupPanel>();
        // Null stands for controls this test does without. The Ok button is the second argument
        // here but the third for the decision popup, whose second is the negative button.
        popupTemplate->SetControls(nullptr, AddCentredButton(popup, "Ok"), nullptr);
        manager->AddPanelTemplate(popupTemplate);

        GameObject* decision = GameObject::CreateUI("Decision", templates->GetTransform());
        auto* decisionTemplate = decision->AddComponent<UIGenericDecisionPopupPanel>();
        decisionTemplate->SetControls(nullptr, nullptr, AddCentredButton(decision, "Ok"), nullptr);
        manager->AddPanelTemplate(decisionTemplate);
        // Runs one frame on the finished setup before any test clicks.
        host.Step();
    }

    // Both buttons are centred, so this point hits either one and only the stacking order tells
    // them apart.
    const Engine::Vector2 centre{270.0f, 480.0f};
    Engine::HeadlessHost host;
    UIManager* manager = nullptr;
    Clicks clicks;
};
} // namespace

TEST_F(PanelClickTest, OnlyTheLastShownPanelTakesTheClick)
{
    auto* popup = manager->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas);
    auto* decision = manager->GetPanel<UIGenericDecisionPopupPanel>(UICanvasType::MainCanvas);
    popup->OnCloseButtonClicked.AddListener(&clicks, &Clicks::OnClose);
    decision->OnPositiveResult.AddListener(&clicks, &Clicks::OnPositive);

    host.Click(centre); // both hidden
    EXPECT_EQ(clicks.Close + clicks.Positive, 0);

    decision->Show();
    popup->Show();
    host.Click(centre);
    EXPECT_EQ(clicks.Close, 1);
    // The click must stop at the top panel and not pass through to the visible one beneath.
    EXPECT_EQ(clicks.Positive, 0);

    decision->Show(); // already visible, brought back on top
    host.Click(centre);
    EXPECT_EQ(clicks.Close, 1);
    EXPECT_EQ(clicks.Positive, 1);

    // The message popup was never hidden, so it is the one left under the pointer.
    decision->Hide();
    host.Click(centre);
    EXPECT_EQ(clicks.Close, 2);
    EXPECT_EQ(clicks.Positive, 1);
}
