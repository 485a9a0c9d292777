/*
 * Hands the configured sound to PlayUiSound on every enable, None included.
 */
#include "uikit/PanelSoundEmitter.h"

#include "uikit/UiSoundOutput.h"

namespace Vantrel
{

void PanelSoundEmitter::OnEnable()
{
    PlayUiSound(SoundOnShowing);
}

} // namespace Vantrel
