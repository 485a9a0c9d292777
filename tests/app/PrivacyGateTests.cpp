// The privacy gate driven directly: a privacy panel with its three choices, the player's
// inventory on an in-memory store, the shipped language files and either kind of platform (one
// whose application can close itself, a browser tab that cannot).

#include "app/PrivacyGateFlow.h"
#include "economy/InventoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "menu/UIPrivacyPolicyPanel.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vantrel;

namespace
{

constexpr const char* DECLINED =
    "Burrowburst cannot be played without your consent to the Privacy Policy and "
    "the Terms of Service.";

struct PrivacyGate : ::testing::Test, UiTestSupport::LanguageFiles
{
    Engine::World World;
    EconomyTests::Player Player;
    UIPrivacyPolicyPanel* Panel = nullptr;
    PrivacyGateFlow Gate;
    std::vector<std::string> Said;
    const bool CouldQuit = Engine::Application::CanQuitItself();

    PrivacyGate()
    {
        UseLanguage(Kestrum::LanguageCodes::en_us);
        Engine::GameObject* root = Engine::GameObject::CreateUI("UIPrivacyPolicyPanel", nullptr);
        UIPrivacyPolicyPanel::References refs;
        refs.AcceptButton = Choice(*root, "Accept");
        refs.DeclineCloseButton = Choice(*root, "Decline");
        refs.CloseButton = Choice(*root, "Close");
        Panel = root->AddComponent<UIPrivacyPolicyPanel>();
        Panel->SetReferences(refs);
        Panel->Hide();
        Gate.Attach(Panel, Player.Inventory);
        Gate.OnDeclined.AddListener(this, &PrivacyGate::Say);
        Engine::Application::ClearQuitRequest();
    }
    ~PrivacyGate() override
    {
        Gate.OnDeclined.RemoveListener(this, &PrivacyGate::Say);
        Engine::Application::SetCanQuitItself(CouldQuit);
        Engine::Application::ClearQuitRequest();
    }

    static Engine::Button* Choice(Engine::GameObject& panel, const char* name)
    {
        return Engine::GameObject::CreateUI(name, panel.GetTransform())->AddComponent<Engine::Button>();
    }
    void Say(const std::string& message) { Said.push_back(message); }

    // The panel's choices as the player sees them: accept and decline, or only close.
    bool AsksToAccept() const
    {
        const auto& refs = Panel->Refs();
        return refs.AcceptButton->GetGameObject()->ActiveSelf() &&
               refs.DeclineCloseButton->GetGameObject()->ActiveSelf() &&
               !refs.CloseButton->GetGameObject()->ActiveSelf();
    }
    bool OnlyCloses() const
    {
        const auto& refs = Panel->Refs();
        return !refs.AcceptButton->GetGameObject()->ActiveSelf() &&
               !refs.DeclineCloseButton->GetGameObject()->ActiveSelf() &&
               refs.CloseButton->GetGameObject()->ActiveSelf();
    }
    // What a later start would read from the store.
    bool StoredAcceptance()
    {
        InventoryManager later(Player.Clock);
        later.Initialize(Player.Data);
        later.LoadData();
        return later.GetAcceptedPrivacyPolicy();
    }
};

} // namespace

// The first start asks; an acceptance is stored at once and the gate never asks again.
TEST_F(PrivacyGate, AsksUntilAcceptedAndStoresTheAcceptanceAtOnce)
{
    EXPECT_TRUE(Gate.Ask());
    EXPECT_TRUE(Panel->IsVisible);
    EXPECT_TRUE(AsksToAccept());
    EXPECT_FALSE(StoredAcceptance());

    Gate.Accept();
    EXPECT_FALSE(Panel->IsVisible);
    EXPECT_TRUE(Player.Inventory.GetAcceptedPrivacyPolicy());
    EXPECT_TRUE(StoredAcceptance());

    EXPECT_FALSE(Gate.Ask());
    EXPECT_FALSE(Panel->IsVisible);
    Gate.MessageClosed();
    EXPECT_FALSE(Engine::Application::QuitRequested());
    EXPECT_TRUE(Said.empty());
}

// A decline stores nothing and says why; once that message is closed the application quits, or,
// where it cannot quit itself, the notice asks again. Other messages of the menu end nothing.
TEST_F(PrivacyGate, ADeclineSaysWhyAndEndsTheGameWhenItsMessageIsClosed)
{
    for (const bool canQuit : {true, false})
    {
        SCOPED_TRACE(canQuit ? "an application that can quit" : "a browser tab");
        Engine::Application::SetCanQuitItself(canQuit);
        Engine::Application::ClearQuitRequest();
        Said.clear();
        Gate.MessageClosed();
        EXPECT_FALSE(Engine::Application::QuitRequested());

        ASSERT_TRUE(Gate.Ask());
        Gate.Decline();
        EXPECT_FALSE(Panel->IsVisible);
        EXPECT_TRUE(Gate.IsDeclined());
        EXPECT_EQ(Said, std::vector<std::string>{DECLINED});
        EXPECT_FALSE(StoredAcceptance());
        EXPECT_FALSE(Engine::Application::QuitRequested());

        Gate.MessageClosed();
        EXPECT_FALSE(Gate.IsDeclined());
        EXPECT_EQ(Engine::Application::QuitRequested(), canQuit);
        EXPECT_EQ(Panel->IsVisible, !canQuit);
        if (!canQuit)
        {
            EXPECT_TRUE(AsksToAccept());
        }
        EXPECT_FALSE(Player.Inventory.GetAcceptedPrivacyPolicy());
        Panel->Hide();
    }
}

// From the settings the notice is only read and closed, accepted or not; reading it accepts
// nothing.
TEST_F(PrivacyGate, FromTheSettingsItIsOnlyReadAndClosed)
{
    Gate.ShowToRead();
    EXPECT_TRUE(Panel->IsVisible);
    EXPECT_TRUE(OnlyCloses());
    Gate.Close();
    EXPECT_FALSE(Panel->IsVisible);
    EXPECT_FALSE(StoredAcceptance());
    EXPECT_TRUE(Gate.Ask());
}

// Without a panel (or once the menu has gone) the gate shows nothing and stores nothing.
TEST_F(PrivacyGate, WithoutAPanelNothingIsShownOrStored)
{
    Gate.Detach();
    EXPECT_FALSE(Gate.Ask());
    Gate.ShowToRead();
    Gate.Accept();
    EXPECT_FALSE(Panel->IsVisible);
    EXPECT_FALSE(StoredAcceptance());

    PrivacyGateFlow alone;
    alone.Attach(nullptr, Player.Inventory);
    EXPECT_FALSE(alone.Ask());
}
