/*
 * Hands over the clip on every call, so a replaced Clip is used next time.
 */
#include "framework/ui/PlaySimpleSound.h"

namespace Kestrum::UI
{

void PlaySimpleSound::PlayClip()
{
    if (Source == nullptr)
    {
        return;
    }
    Source->SetClip(Clip);
    Source->Play();
}

} // namespace Kestrum::UI
