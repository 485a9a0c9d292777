/*
 * Shows a random localized cheer and starts the banner's animation. Show sets the text each time
 * but fires the trigger only while no showing is under way; the animation's OnShowingFinished
 * event, bound in Awake, opens the way for the next one.
 */
#include "gameplay/ComboVisualizer.h"

#include "engine/services/RandomGenerator.h"
#include "framework/localization/LocalizationManager.h"

namespace Vantrel
{

ComboVisualizer::ComboVisualizer() : _showTrigger(Engine::Animator::StringToHash("Show")) {}

// The showing flag is left at false, so a copy made while the banner plays can start its own
// animation.
ComboVisualizer::ComboVisualizer(const ComboVisualizer& other)
    : Engine::Component(other), Animator(other.Animator), ComboText(other.ComboText),
      _showTrigger(other._showTrigger)
{
}

void ComboVisualizer::Awake()
{
    if (Engine::Animator* animator = Animator.Get())
    {
        animator->BindEvent("OnShowingFinished",
                            Tools::Callback<>(this, &ComboVisualizer::OnShowingFinished));
    }
}

const char* ComboVisualizer::RandomizeText() const
{
    return _comboVisualizerKeys[static_cast<std::size_t>(
        Engine::RandomGenerator::Shared().Range(0, static_cast<int>(_comboVisualizerKeys.size())))];
}

void ComboVisualizer::Show(int comboValue)
{
    (void)comboValue;
    if (Engine::Text* text = ComboText.Get())
    {
        text->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(RandomizeText()));
    }
    // A second combo during the animation has already changed the word above; firing the trigger
    // again is held back until OnShowingFinished clears the flag.
    if (!_isShowing)
    {
        if (Engine::Animator* animator = Animator.Get())
        {
            animator->SetTrigger(_showTrigger);
        }
        _isShowing = true;
    }
}

void ComboVisualizer::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Animator", Animator);
    field("ComboText", ComboText);
}

void ComboVisualizer::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
