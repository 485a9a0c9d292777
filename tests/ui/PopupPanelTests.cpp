/*
 * Drives the message popup and the decision popup by raising their buttons' events directly, with
 * no pointer or layout involved. Each test gets live copies from the UI manager, which makes them
 * from inactive templates built in the fixture. Results records the panels' events in the order
 * they arrive. The tests cover which button leads to which result, how messages are filled, and
 * that uninitializing or releasing a popup cuts its connections.
 */
#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vantrel;
using Engine::Button;
using Engine::GameObject;
using Engine::Text;

namespace
{
struct Results
{
    // A list instead of counters, so that order and repetition can be checked too.
    std::vector<std::string> Seen;
    void Close() { Seen.push_back("close"); }
    void Negative() { Seen.push_back("negative"); }
    void Positive() { Seen.push_back("positive"); }
};

// The name matters: ChildButton finds the button by it in the copy.
Button* MakeButton(const char* name, Engine::Transform* parent)
{
    return GameObject::CreateUI(name, parent)->AddComponent<Button>();
}

Text* MakeText(Engine::Transform* parent)
{
    return GameObject::CreateUI("Message", parent)->AddComponent<Text>();
}

// Both popups built as inactive templates, the way the core scene sets them up.
class PopupTest : public testing::Test, protected UiTestSupport::LanguageFiles
{
protected:
    void SetUp() override
    {
        UseLanguage(Kestrum::LanguageCodes::en_us);
        GameObject* root = GameObject::Create("UI");
        manager = root->AddComponent<UIManager>();
        manager->SetCanvas(
            UICanvasType::MainCanvas,
            GameObject::CreateUI("MainCanvas", root->GetTransform())->AddComponent<Engine::Canvas>());
        GameObject* templates = GameObject::Create("Templates", root->GetTransform());
        // Must be inactive, or the templates would themselves be live panels in the scene.
        templates->SetActive(false);

        GameObject* popup = GameObject::CreateUI("Popup", templates->GetTransform());
        auto* popupTemplate = popup->AddComponent<UIGenericPopupPanel>();
        // The order is close button, Ok button, message; the decision popup takes its negative
        // button between the first two.
        popupTemplate->SetControls(MakeButton("Close", popup->GetTransform()),
                                   MakeButton("Ok", popup->GetTransform()), MakeText(popup->GetTransform()));
        manager->AddPanelTemplate(popupTemplate);

        GameObject* decision = GameObject::CreateUI("Decision", templates->GetTransform());
        auto* decisionTemplate = decision->AddComponent<UIGenericDecisionPopupPanel>();
        decisionTemplate->SetControls(
            MakeButton("Close", decision->GetTransform()), MakeButton("No", decision->GetTransform()),
            MakeButton("Ok", decision->GetTransform()), MakeText(decision->GetTransform()));
        manager->AddPanelTemplate(decisionTemplate);
    }

    // Looks the button up below the live copy, since the pointers passed to SetControls belong to
    // the template. Gives null for an unknown name; the tests use the result unchecked, so the
    // names must match those in SetUp.
    static Button* ChildButton(UIPanel* panel, const char* name)
    {
        Engine::Transform* child = panel->GetTransform()->Find(name);
        return child != nullptr ? child->GetGameObject()->GetComponent<Button>() : nullptr;
    }

    Engine::World world;
    UIManager* manager = nullptr;
    Results results;
};
} // namespace

TEST_F(PopupTest, OkAndCloseOfTheMessagePopupBothRaiseClose)
{
    auto* popup = manager->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas);
    ASSERT_NE(popup, nullptr);
    popup->OnCloseButtonClicked.AddListener(&results, &Results::Close);
    popup->Show();
    ChildButton(popup, "Ok")->OnClick.Invoke();
    ChildButton(popup, "Close")->OnClick.Invoke();
    EXPECT_EQ(results.Seen, (std::vector<std::string>{"close", "close"}));
    // The buttons only report. Hiding the popup is left to whoever listens.
    EXPECT_TRUE(popup->IsVisible);

    // This popup shows its text as given, placeholder included, unlike the decision popup, which
    // takes a localization key.
    popup->SetMessage("You have been granted {0}");
    EXPECT_EQ(popup->MessageText()->GetText(), "You have been granted {0}");
    // Shows that the text belongs to the copy: a reference still pointing at the template's text
    // would have another parent.
    EXPECT_EQ(popup->MessageText()->GetGameObject()->Parent(), popup->GetGameObject());
}

TEST_F(PopupTest, DecisionPopupMapsItsThreeButtons)
{
    auto* decision = manager->GetPanel<UIGenericDecisionPopupPanel>(UICanvasType::MainCanvas);
    ASSERT_NE(decision, nullptr);
    decision->OnNegativeResult.AddListener(&results, &Results::Negative);
    decision->OnPositiveResult.AddListener(&results, &Results::Positive);
    // Close counts as a refusal, so it gives the same result as No.
    ChildButton(decision, "Close")->OnClick.Invoke();
    ChildButton(decision, "No")->OnClick.Invoke();
    ChildButton(decision, "Ok")->OnClick.Invoke();
    EXPECT_EQ(results.Seen, (std::vector<std::string>{"negative", "negative", "positive"}));
}

TEST_F(PopupTest, DecisionMessageIsLocalized)
{
    auto* decision = manager->GetPanel<UIGenericDecisionPopupPanel>(UICanvasType::MainCanvas);
    decision->SetMessage("ui_pause_panel_quit_decision");
    EXPECT_EQ(decision->MessageText()->GetText(), "Quit the level? You will lose a heart.");
    UseLanguage(Kestrum::LanguageCodes::de_de);
    // Set again after the language change: the test expects the key to be looked up in the
    // language current at the call.
    decision->SetMessage("ui_pause_panel_quit_decision");
    EXPECT_EQ(decision->MessageText()->GetText(), "Level verlassen? Du verlierst ein Herz.");
}

TEST_F(PopupTest, UninitializedPopupsNoLongerAnswerTheirButtons)
{
    auto* popup = manager->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas);
    auto* decision = manager->GetPanel<UIGenericDecisionPopupPanel>(UICanvasType::MainCanvas);
    popup->OnCloseButtonClicked.AddListener(&results, &Results::Close);
    decision->OnPositiveResult.AddListener(&results, &Results::Positive);
    // The buttons stay alive after the panel is uninitialized, so their events can still be
    // raised; nothing may answer.
    Button* ok = ChildButton(popup, "Ok");
    Button* yes = ChildButton(decision, "Ok");
    popup->Uninitialize();
    decision->Uninitialize();
    ok->OnClick.Invoke();
    yes->OnClick.Invoke();
    EXPECT_TRUE(results.Seen.empty());
    // The silence has to come from the panel taking its listener off the button, not just from
    // ignoring the call.
    EXPECT_EQ(ok->OnClick.ListenerCount(), 0u);
}

TEST_F(PopupTest, ReleasedPopupLeavesNoListenerBehind)
{
    auto* popup = manager->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas);
    popup->OnCloseButtonClicked.AddListener(&results, &Results::Close);
    manager->ReleasePanel(popup);
    // Lets a frame pass so that the released popup is gone before the next request.
    world.Step(0.016f);
    EXPECT_EQ(manager->CheckForInstantiated<UIGenericPopupPanel>(), nullptr);
    // Made afresh from the template, so listeners added to the released popup must not reappear on
    // it.
    auto* again = manager->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas);
    ASSERT_NE(again, nullptr);
    ChildButton(again, "Ok")->OnClick.Invoke();
    EXPECT_TRUE(results.Seen.empty());
    // The empty result alone could also mean that the button is not connected; the count shows
    // that the event itself starts without listeners.
    EXPECT_EQ(again->OnCloseButtonClicked.ListenerCount(), 0u);
}

TEST_F(PopupTest, PopupWithoutControlsIsSkippedQuietly)
{
    // Built by hand under the canvas, without the manager or SetControls, so its button and text
    // references are unset and Initialize has to be called here.
    GameObject* bare =
        GameObject::CreateUI("Bare", manager->GetCanvas(UICanvasType::MainCanvas)->GetTransform());
    auto* popup = bare->AddComponent<UIGenericPopupPanel>();
    popup->Initialize();
    // With no text to write to, the message is dropped and MessageText stays null.
    popup->SetMessage("text");
    popup->Uninitialize();
    EXPECT_EQ(popup->MessageText(), nullptr);
}
