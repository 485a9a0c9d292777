/*
 * Looks the audio manager up at each activation and keeps nothing between showings.
 */
#include "audio/PanelSoundEmitter.h"

#include "audio/AudioManager.h"

namespace Vantrel
{

void PanelSoundEmitter::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlaySound(SoundOnShowing);
    }
}

} // namespace Vantrel
