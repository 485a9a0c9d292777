/*
 * Follows panels through the UI manager: made on first request as a copy of a registered template,
 * shared while alive, shown, hidden, translated and released. The fixture sets up canvases and
 * inactive templates, and CountingPanel counts the calls it gets, so a missed or repeated call
 * shows in a number. Two ways for a panel to end are covered, release through the manager and
 * plain destruction, and after either the next request must give a new panel. Failed requests give
 * null and log an error.
 */
#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/localization/BaseLocalizationSettings.h"
#include "framework/localization/LocalizationManager.h"
#include "ui/UILoadingScreenPanel.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using Engine::GameObject;

namespace
{
// A panel with one localized text that counts the base calls it receives.
class CountingPanel : public UIPanel
{
public:
    // Declaring the copy constructor takes away the implicit default one, which adding the
    // component needs.
    CountingPanel() = default;
    // Leaves the counters out on purpose: a copy starts at 0, so its numbers describe only its own
    // life and not the template's.
    CountingPanel(const CountingPanel& other) : UIPanel(other), Label(other.Label) {}

    int Initialized = 0;
    int Uninitialized = 0;
    int LocalizationChanges = 0;
    // Straight after copying, this still refers to the template's text; OnCloned replaces it.
    Engine::Handle<Engine::Text> Label;

    // Counts and then passes the call on, since the base class has work of its own to do here.
    void Initialize() override
    {
        ++Initialized;
        UIPanel::Initialize();
    }
    void Uninitialize() override
    {
        ++Uninitialized;
        UIPanel::Uninitialize();
    }
    void OnLocalizationChanged() override
    {
        ++LocalizationChanges;
        // A panel without a label, such as the SpecialPanel below, only counts the call.
        if (Label)
        {
            Label->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue("ui_play_button_key"));
        }
    }

protected:
    // Swaps the template's text for its counterpart in the copy. Without this every live panel
    // would write its translation into the template.
    void OnCloned(const Engine::CloneMap& map) override { Label = map.Map(Label); }
};

// Also is a CountingPanel, so it can answer requests for either type.
class SpecialPanel final : public CountingPanel
{
};

// No template is registered for it in SetUp, which the tests for a missing template and for a
// factory rely on.
class OtherPanel final : public UIPanel
{
};

class UIManagerTest : public testing::Test, protected UiTestSupport::LanguageFiles
{
protected:
    void SetUp() override
    {
        UseLanguage(Kestrum::LanguageCodes::en_us);
        GameObject* root = GameObject::Create("UI");
        manager = root->AddComponent<UIManager>();
        for (UICanvasType type :
             {UICanvasType::MainCanvas, UICanvasType::OverlayCanvas, UICanvasType::GameplayCanvas})
        {
            auto* canvas =
                GameObject::CreateUI(ToString(type), root->GetTransform())->AddComponent<Engine::Canvas>();
            manager->SetCanvas(type, canvas);
        }
        templates = GameObject::Create("Templates", root->GetTransform());
        templates->SetActive(false);

        GameObject* counting = GameObject::CreateUI("CountingPanel", templates->GetTransform());
        countingTemplate = counting->AddComponent<CountingPanel>();
        // Has to be a child of the panel object, so that it is copied along and can be mapped.
        countingTemplate->Label =
            GameObject::CreateUI("Label", counting->GetTransform())->AddComponent<Engine::Text>();
        manager->AddPanelTemplate(countingTemplate);
        manager->AddPanelTemplate(
            GameObject::CreateUI("Loading", templates->GetTransform())->AddComponent<UILoadingScreenPanel>());
    }

    Engine::Transform* CanvasTransform(UICanvasType type) { return manager->GetCanvas(type)->GetTransform(); }

    Engine::World world;
    UIManager* manager = nullptr;
    GameObject* templates = nullptr;
    CountingPanel* countingTemplate = nullptr;
};
} // namespace

TEST_F(UIManagerTest, PanelIsMadeOnDemandInitializedAndHidden)
{
    auto* panel = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, countingTemplate);
    EXPECT_EQ(panel->GetTransform()->Parent(), CanvasTransform(UICanvasType::MainCanvas));
    EXPECT_EQ(panel->Initialized, 1);
    // Texts are filled once as part of making the panel, without a language change.
    EXPECT_EQ(panel->LocalizationChanges, 1);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->IsVisible);
    ASSERT_TRUE(panel->Label);
    // The copy must have its own text, or the two panels would share one.
    EXPECT_NE(panel->Label.Get(), countingTemplate->Label.Get());
    EXPECT_EQ(panel->Label->GetText(), "Play");
    // Only the copy is initialized; the template stays a mere pattern.
    EXPECT_EQ(countingTemplate->Initialized, 0);
    EXPECT_EQ(manager->InstantiatedCount(), 1u);
}

TEST_F(UIManagerTest, LivePanelIsSharedWhateverCanvasIsAskedFor)
{
    auto* first = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    first->Show();
    // The canvas matters only when a panel is made. A later request for another one neither moves
    // the panel, nor initializes it again, nor changes its visibility.
    auto* second = manager->GetPanel<CountingPanel>(UICanvasType::OverlayCanvas);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->Initialized, 1);
    EXPECT_TRUE(first->IsVisible);
    EXPECT_EQ(first->GetTransform()->Parent(), CanvasTransform(UICanvasType::MainCanvas));
    EXPECT_EQ(manager->CheckForInstantiated<CountingPanel>(), first);
    // The lookup goes by actual type relation, so asking for the base class finds the derived
    // panel.
    EXPECT_EQ(manager->CheckForInstantiated<UIPanel>(), first);
}

TEST_F(UIManagerTest, ReleaseUninitializesDestroysAndTheNextRequestMakesANewPanel)
{
    auto* first = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    // A handle notices when its object is gone, which a plain pointer cannot.
    Engine::Handle<CountingPanel> held = first;
    int uninitialized = 0;
    first->Show();
    manager->ReleasePanel(first);
    // Read before the next Step: the handle already counts the panel as gone, but this relies on
    // its memory lasting until the frame runs.
    uninitialized = first->Uninitialized;
    EXPECT_EQ(uninitialized, 1);
    EXPECT_FALSE(held);
    EXPECT_EQ(manager->CheckForInstantiated<CountingPanel>(), nullptr);
    world.Step(0.016f);

    auto* fresh = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    ASSERT_NE(fresh, nullptr);
    // A count of 1 shows a new object and not the old one initialized a second time.
    EXPECT_EQ(fresh->Initialized, 1);
    EXPECT_FALSE(fresh->IsVisible);
}

TEST_F(UIManagerTest, ReleasingAbsentPanelsDoesNothing)
{
    auto* panel = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    Engine::Handle<CountingPanel> held = panel;
    // Of these four releases only the second has a panel to release. The first passes null, and
    // the last two come after the handle has been emptied, once before and once after the frame
    // that follows.
    manager->ReleasePanel(nullptr);
    manager->ReleasePanel(panel);
    manager->ReleasePanel(held.Get());
    world.Step(0.016f);
    manager->ReleasePanel(held.Get());
    // A release that counted twice would not leave 0 here.
    EXPECT_EQ(manager->InstantiatedCount(), 0u);
}

TEST_F(UIManagerTest, ShowPutsThePanelAboveEverySiblingAndHideHidesIt)
{
    auto* counting = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    // Added after the panel, so it lies above it until Show moves the panel to the end.
    GameObject::CreateUI("Sibling", CanvasTransform(UICanvasType::MainCanvas));
    counting->Show();
    EXPECT_TRUE(counting->IsVisible);
    EXPECT_TRUE(counting->GetGameObject()->ActiveInHierarchy());
    // Worked out at each call, because the number of children grows when "Later" is added.
    const auto last = [&]
    { return static_cast<int>(CanvasTransform(UICanvasType::MainCanvas)->ChildCount()) - 1; };
    EXPECT_EQ(counting->GetTransform()->SiblingIndex(), last());

    GameObject::CreateUI("Later", CanvasTransform(UICanvasType::MainCanvas));
    // Showing a panel that is already visible still has to raise it above newer siblings.
    counting->Show();
    EXPECT_EQ(counting->GetTransform()->SiblingIndex(), last());

    counting->Hide();
    EXPECT_FALSE(counting->IsVisible);
    EXPECT_FALSE(counting->GetGameObject()->ActiveSelf());
}

TEST_F(UIManagerTest, LanguageChangeRefillsEveryInitializedPanelOnce)
{
    auto* live = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    live->Show();
    auto* loading = manager->GetPanel<UILoadingScreenPanel>(UICanvasType::OverlayCanvas);
    EXPECT_EQ(loading->GetTransform()->Parent(), CanvasTransform(UICanvasType::OverlayCanvas));
    UseLanguage(Kestrum::LanguageCodes::de_de);
    // One change from being made and one from the switch to German.
    EXPECT_EQ(live->LocalizationChanges, 2);
    EXPECT_EQ(live->Label->GetText(), "Spielen");

    // A hidden panel is translated as well, so that it shows the right language when it next
    // appears.
    live->Hide();
    UseLanguage(Kestrum::LanguageCodes::en_us);
    EXPECT_EQ(live->LocalizationChanges, 3);
    EXPECT_EQ(live->Label->GetText(), "Play");
    // The template is never initialized and so hears of no language change.
    EXPECT_EQ(countingTemplate->LocalizationChanges, 0);

    manager->ReleasePanel(live);
    UseLanguage(Kestrum::LanguageCodes::de_de);
    // After the release the third switch no longer reaches the panel. As no Step has run since,
    // its counter can still be read.
    EXPECT_EQ(live->LocalizationChanges, 3);
}

TEST_F(UIManagerTest, PanelDestroyedWithoutReleaseIsForgotten)
{
    auto* panel = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    // Goes around the manager, which therefore has to find out by itself that its panel is gone.
    GameObject::Destroy(panel->GetGameObject());
    // The destruction takes effect with this frame, before the language changes.
    world.Step(0.016f);
    UseLanguage(Kestrum::LanguageCodes::de_de); // must not reach the destroyed panel
    EXPECT_EQ(manager->CheckForInstantiated<CountingPanel>(), nullptr);
    auto* fresh = manager->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    ASSERT_NE(fresh, nullptr);
    // Made after the switch, so it is filled in German from the start.
    EXPECT_EQ(fresh->Label->GetText(), "Spielen");
    // The entry of the destroyed panel must not be counted beside the new one.
    EXPECT_EQ(manager->InstantiatedCount(), 1u);
}

TEST_F(UIManagerTest, TypeWithoutTemplateLogsAnErrorAndGivesNothing)
{
    Engine::ScopedLogCapture log;
    EXPECT_EQ(manager->GetPanel<OtherPanel>(UICanvasType::MainCanvas), nullptr);
    // Stops the test here if nothing was logged, since the next lines index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].Text, "Cannot find panel of type OtherPanel");
    EXPECT_EQ(manager->InstantiatedCount(), 0u);
}

TEST_F(UIManagerTest, RegistryOrderDecidesWhichTemplateServes)
{
    // Registered only with the second manager below; the fixture's manager does not know it.
    auto* special = GameObject::CreateUI("Special", templates->GetTransform())->AddComponent<SpecialPanel>();
    UIManager* other = GameObject::Create("Other")->AddComponent<UIManager>();
    other->SetCanvas(UICanvasType::MainCanvas, manager->GetCanvas(UICanvasType::MainCanvas));
    // The order counts: templates are tried as they were added and the first that fits serves.
    // Added the other way round, the plain CountingPanel would answer the request below, and the
    // cast would give null.
    other->AddPanelTemplate(special);
    other->AddPanelTemplate(countingTemplate);
    auto* panel = other->GetPanel<CountingPanel>(UICanvasType::MainCanvas);
    EXPECT_NE(dynamic_cast<SpecialPanel*>(panel), nullptr);
    // The live panel made for the base type also satisfies a request for its own type, so no
    // second one is made.
    EXPECT_EQ(other->GetPanel<SpecialPanel>(UICanvasType::MainCanvas), panel);
    // Adding another manager does not take over the shared instance.
    EXPECT_EQ(UIManager::Instance(), manager);
}

TEST_F(UIManagerTest, CanvasesByType)
{
    EXPECT_NE(manager->GetCanvas(UICanvasType::MainCanvas), manager->GetCanvas(UICanvasType::OverlayCanvas));
    EXPECT_NE(manager->GetCanvas(UICanvasType::GameplayCanvas), nullptr);
    // SetUp fills three canvases; a value that names none of them gives null.
    EXPECT_EQ(manager->GetCanvas(static_cast<UICanvasType>(3)), nullptr);

    // The panel's template is still registered, so the request can fail only because of the
    // canvas.
    manager->SetCanvas(UICanvasType::GameplayCanvas, nullptr);
    Engine::ScopedLogCapture log;
    EXPECT_EQ(manager->GetPanel<CountingPanel>(UICanvasType::GameplayCanvas), nullptr);
    EXPECT_TRUE(log.Contains("Cannot find canvas GameplayCanvas for panel of type CountingPanel"));
}

TEST_F(UIManagerTest, FactoryTemplateBuildsThePanel)
{
    GameObject* factoryTemplate = GameObject::CreateUI("OtherTemplate", templates->GetTransform());
    auto* otherTemplate = factoryTemplate->AddComponent<OtherPanel>();
    int built = 0;
    // With a factory set, the panel comes from this function and not from copying the template
    // object. The parent passed in is the transform of the requested canvas.
    factoryTemplate->SetFactory(
        [&built](Engine::Transform* parent)
        {
            ++built;
            GameObject* object = GameObject::CreateUI("OtherPanel", parent);
            // The result must carry the requested panel type, or the manager would have nothing to
            // return.
            object->AddComponent<OtherPanel>();
            return object;
        });
    // The template object still has to hold an OtherPanel, as the registration by type goes
    // through that component.
    manager->AddPanelTemplate(otherTemplate);
    auto* panel = manager->GetPanel<OtherPanel>(UICanvasType::MainCanvas);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(panel->GetTransform()->Parent(), CanvasTransform(UICanvasType::MainCanvas));
    // A panel from a factory starts hidden just as a copied one does.
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}
