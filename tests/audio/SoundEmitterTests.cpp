/*
 * Checks that the sound emitters on buttons and panels play their chosen clip through the audio
 * manager's SfxSource. The fixture builds one canvas with one button, and the tests themselves
 * attach the emitter and create the manager, because the order of the two is part of what is
 * checked. Clicks enter through the host at a screen point. The outcome is read back as a number
 * of playing clips or of listeners on the button's OnClick.
 */
#include "AudioTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uikit/ButtonSoundEmitter.h"
#include "uikit/PanelSoundEmitter.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using Engine::GameObject;

namespace
{
// A canvas with a button of 400 x 200 canvas units at the centre of the screen.
class SoundEmitterTest : public AudioTests::AudioWorld
{
protected:
    void SetUp() override
    {
        AudioWorld::SetUp();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        buttonObject = GameObject::CreateUI("Play", canvas->GetTransform());
        buttonObject->GetRectTransform()->Place({0.5f, 0.5f}, {400.0f, 200.0f});
        buttonObject->AddComponent<Engine::Image>();
        button = buttonObject->AddComponent<Engine::Button>();
    }
    void TearDown() override
    {
        // Not every test has to leave a manager behind, so the instance is checked. The settings
        // belong to a member of this fixture that is destroyed soon after, so a living manager is
        // detached from them here.
        if (AudioManager* manager = AudioManager::Instance())
        {
            manager->SetSettingsManager(nullptr);
        }
    }

    // Counts the playing instances of one clip. A manager must exist, since the instance is used
    // without a check.
    int Sounding(const AudioManager::Clip& clip) const
    {
        return AudioManager::Instance()->SfxSource->PlayingCount(clip.get());
    }

    const Engine::Vector2 centre{270.0f, 480.0f};
    AudioTests::StoredSettings stored;
    GameObject* canvas = nullptr;
    GameObject* buttonObject = nullptr;
    Engine::Button* button = nullptr;
};
} // namespace

TEST_F(SoundEmitterTest, AClickedButtonPlaysItsSound)
{
    AudioManager* manager = MakeManager(stored.Settings.get());
    auto* emitter = buttonObject->AddComponent<ButtonSoundEmitter>();
    emitter->Sound = SoundType::PositiveClick;
    host.Step();
    host.Click(centre);
    EXPECT_EQ(Sounding(manager->PositiveClick), 1);
    // The first sound still counts as playing, so a second click adds an instance instead of
    // restarting the first.
    host.Click(centre);
    EXPECT_EQ(Sounding(manager->PositiveClick), 2);
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 2);
}

TEST_F(SoundEmitterTest, ARemovedEmitterNoLongerListens)
{
    AudioManager* manager = MakeManager(stored.Settings.get());
    auto* emitter = buttonObject->AddComponent<ButtonSoundEmitter>();
    emitter->Sound = SoundType::GenericClick;
    // Read after the emitter was attached, so its own listener is included and the removal must
    // lower the count by one.
    const std::size_t listening = button->OnClick.ListenerCount();
    Engine::GameObject::Destroy(emitter);
    host.Step();
    EXPECT_EQ(button->OnClick.ListenerCount(), listening - 1);
    host.Click(centre);
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 0);
}

TEST_F(SoundEmitterTest, ACopiedButtonPlaysThroughItsOwnEmitter)
{
    AudioManager* manager = MakeManager(stored.Settings.get());
    // Deactivated before the emitter is added, so that it cannot register here. Only the active
    // copy can then answer the click.
    buttonObject->SetActive(false); // the template
    auto* emitter = buttonObject->AddComponent<ButtonSoundEmitter>();
    emitter->Sound = SoundType::NegativeClick;
    GameObject* copy = GameObject::Instantiate(*buttonObject, canvas->GetTransform());
    copy->SetActive(true);
    host.Step();
    host.Click(centre);
    EXPECT_EQ(Sounding(manager->NegativeClick), 1);
    EXPECT_EQ(copy->GetComponent<Engine::Button>()->OnClick.ListenerCount(), 1u);
    EXPECT_EQ(button->OnClick.ListenerCount(), 0u); // the template never woke
}

TEST_F(SoundEmitterTest, WithoutButtonOrManagerNothingHappens)
{
    GameObject* plain = GameObject::CreateUI("Plain", canvas->GetTransform());
    // Called directly, on an object that has neither a button nor a manager to play through.
    plain->AddComponent<ButtonSoundEmitter>()->OnClick(); // no manager yet
    auto* emitter = buttonObject->AddComponent<ButtonSoundEmitter>();
    emitter->Sound = SoundType::GenericClick;
    host.Step();
    host.Click(centre);

    // Created after the click: a count of 0 shows that the earlier click is not made up for later.
    AudioManager* manager = MakeManager(stored.Settings.get());
    host.Step();
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 0);
}

TEST_F(SoundEmitterTest, APanelPlaysItsSoundEachTimeItIsShown)
{
    GameObject* panel = GameObject::CreateUI("WinPanel", canvas->GetTransform());
    panel->SetActive(false);
    panel->AddComponent<PanelSoundEmitter>()->SoundOnShowing = SoundType::WinPanelShow;
    panel->SetActive(true); // before the audio manager exists: nothing
    // Hidden again so that the next activation is a real change from hidden to shown.
    panel->SetActive(false);

    AudioManager* manager = MakeManager(stored.Settings.get());
    host.Step();
    EXPECT_EQ(manager->SfxSource->PlayingCount(), 0);
    panel->SetActive(true);
    EXPECT_EQ(Sounding(manager->WinPanelSound), 1);
    panel->SetActive(false);
    host.Step();
    panel->SetActive(true);
    EXPECT_EQ(Sounding(manager->WinPanelSound), 2);
}
