/*
 * Exercises small UI components on real game objects inside a temporary world. Each test creates
 * the world first, adds the component, assigns its references by hand and then calls it or invokes
 * a button's click event. Results are read back from the engine components or from counters
 * attached as listeners. Several tests also cover the time before references are set, or a copy
 * whose references must lead to its own children.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/DialogWindow.h"
#include "framework/ui/ImageSwitcher.h"
#include "framework/ui/LabelValue.h"
#include "framework/ui/PlaySimpleSound.h"

#include <gtest/gtest.h>
#include <vector>

TEST(PlaySimpleSoundTest, PutsTheClipIntoTheSourceAndPlaysIt)
{
    Engine::World world;
    Engine::GameObject* button = Engine::GameObject::Create("Click");
    auto* sound = button->AddComponent<Kestrum::UI::PlaySimpleSound>();
    sound->PlayClip(); // no source: nothing happens

    auto* source = button->AddComponent<Engine::AudioSource>();
    // At 44100 samples per second, 441 samples are 10 ms of sound on one channel.
    const std::vector<float> samples(441, 0.25f);
    sound->Source = source;
    sound->Clip = Engine::AudioClip::FromSamples("click", samples, 44100);
    sound->PlayClip();
    EXPECT_EQ(source->Clip(), sound->Clip);
}

namespace
{
// Counts each result separately, so a test can tell a missing call, a double call and a call to
// the wrong event apart.
struct DialogResults
{
    int Positive = 0;
    int Negative = 0;
    void OnPositive() { ++Positive; }
    void OnNegative() { ++Negative; }
};
} // namespace

TEST(DialogWindowTest, ButtonsRaiseTheirResultsAlsoInACopy)
{
    Engine::World world;
    Engine::GameObject* window = Engine::GameObject::CreateUI("Dialog");
    // The original stays inactive throughout. Only the copy is activated, once instantiation has
    // given it its button references.
    window->SetActive(false);
    auto* dialog = window->AddComponent<Kestrum::UI::DialogWindow>();
    dialog->PositiveButton =
        Engine::GameObject::CreateUI("Yes", window->GetTransform())->AddComponent<Engine::Button>();
    dialog->NegativeButton =
        Engine::GameObject::CreateUI("No", window->GetTransform())->AddComponent<Engine::Button>();

    Engine::GameObject* copyObject = Engine::GameObject::Instantiate(*window);
    copyObject->SetActive(true);
    auto* copy = copyObject->GetComponent<Kestrum::UI::DialogWindow>();
    // The copied reference has to point at the copy's own button. If it still led to the
    // original's, the clicks and the enable checks below would act on the wrong window.
    ASSERT_NE(copy->PositiveButton.Get(), dialog->PositiveButton.Get());
    DialogResults results;
    copy->PositiveResult.AddListener(&results, &DialogResults::OnPositive);
    copy->NegativeResult.AddListener(&results, &DialogResults::OnNegative);
    copy->PositiveButton->OnClick.Invoke();
    copy->NegativeButton->OnClick.Invoke();
    // One positive click against two negative ones gives 1 and 2, so crossed wiring would show up
    // as swapped counts.
    copy->NegativeButton->OnClick.Invoke();
    EXPECT_EQ(results.Positive, 1);
    EXPECT_EQ(results.Negative, 2);

    copy->DisableButtons();
    EXPECT_FALSE(copy->PositiveButton->Interactable());
    EXPECT_FALSE(copy->NegativeButton->Interactable());
    // The two windows share no button state: disabling the copy leaves the original's button
    // usable.
    EXPECT_TRUE(dialog->PositiveButton->Interactable());
    copy->EnableButtons();
    EXPECT_TRUE(copy->PositiveButton->Interactable());
    EXPECT_TRUE(copy->NegativeButton->Interactable());
}

TEST(DialogWindowTest, ButtonsAssignedAfterCreationAreWiredBeforeTheFirstFrame)
{
    Engine::World world;
    Engine::GameObject* window = Engine::GameObject::CreateUI("Dialog");
    auto* dialog = window->AddComponent<Kestrum::UI::DialogWindow>();
    auto* yes = Engine::GameObject::CreateUI("Yes", window->GetTransform())->AddComponent<Engine::Button>();
    // Assigned after AddComponent on an active window, so wiring done only at the moment the
    // component is added would miss this button.
    dialog->PositiveButton = yes;
    // One step of 16 ms runs before the click, giving the dialog its chance to connect to the
    // button.
    world.Step(0.016f);
    DialogResults results;
    dialog->PositiveResult.AddListener(&results, &DialogResults::OnPositive);
    yes->OnClick.Invoke();
    EXPECT_EQ(results.Positive, 1);

    Engine::GameObject::Destroy(window);
    // Has no expectation of its own: the world has to get through a step after a wired dialog was
    // destroyed.
    world.Step(0.016f);
}

TEST(LabelValueTest, WritesBothTexts)
{
    Engine::World world;
    Engine::GameObject* row = Engine::GameObject::CreateUI("Row");
    auto* labelValue = row->AddComponent<Kestrum::UI::LabelValue>();
    labelValue->SetLabelText("ignored"); // no texts yet
    labelValue->LabelText =
        Engine::GameObject::CreateUI("Label", row->GetTransform())->AddComponent<Engine::Text>();
    labelValue->ValueText =
        Engine::GameObject::CreateUI("Value", row->GetTransform())->AddComponent<Engine::Text>();
    labelValue->SetLabelText("Coins");
    // Different strings for the two texts, so writing both to the same target would fail one of
    // the checks below.
    labelValue->SetValueText("250");
    EXPECT_EQ(labelValue->LabelText->GetText(), "Coins");
    EXPECT_EQ(labelValue->ValueText->GetText(), "250");
}

TEST(ImageSwitcherTest, ShowsExactlyOneImage)
{
    Engine::World world;
    Engine::GameObject* toggle = Engine::GameObject::CreateUI("Toggle");
    auto* switcher = toggle->AddComponent<ImageSwitcher>();
    switcher->ActiveImage =
        Engine::GameObject::CreateUI("On", toggle->GetTransform())->AddComponent<Engine::Image>();
    switcher->InactiveImage =
        Engine::GameObject::CreateUI("Off", toggle->GetTransform())->AddComponent<Engine::Image>();
    // The order covers a first call, a change to inactive, the same value twice and a change back,
    // so an implementation that merely toggles would fail at the second false.
    for (const bool active : {true, false, false, true})
    {
        switcher->SwitchImages(active);
        EXPECT_EQ(switcher->ActiveImage->IsActiveAndEnabled(), active);
        // Checked together with the line above, this rules out both images showing and neither
        // showing.
        EXPECT_EQ(switcher->InactiveImage->IsActiveAndEnabled(), !active);
    }
}
