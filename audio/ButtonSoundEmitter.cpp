/*
 * Ties a button's click to the audio manager, which is looked up at each click and not kept, so it
 * may be created after the button.
 */
#include "audio/ButtonSoundEmitter.h"

#include "audio/AudioManager.h"

namespace Vantrel
{

void ButtonSoundEmitter::Awake()
{
    _button = GetComponent<Engine::Button>();
    if (_button)
    {
        _button->OnClick.AddListener(this, &ButtonSoundEmitter::OnClick);
    }
}

void ButtonSoundEmitter::OnDestroy()
{
    if (_button)
    {
        _button->OnClick.RemoveListener(this, &ButtonSoundEmitter::OnClick);
    }
}

void ButtonSoundEmitter::OnClick()
{
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlaySound(Sound);
    }
}

} // namespace Vantrel
