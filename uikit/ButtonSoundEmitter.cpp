/*
 * Ties a button's click to the sound output: Awake looks the button up and listens, OnDestroy
 * stops listening, and without a button both do nothing.
 */
#include "uikit/ButtonSoundEmitter.h"

#include "engine/core/GameObject.h"
#include "uikit/UiSoundOutput.h"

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
    PlayUiSound(Sound);
}

} // namespace Vantrel
