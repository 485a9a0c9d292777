/*
 * Enables one image and disables the other from a single flag.
 */
#include "framework/ui/ImageSwitcher.h"

void ImageSwitcher::SwitchImages(bool active)
{
    // Each image is optional: with only one linked, that one is still switched.
    if (Engine::Image* image = ActiveImage.Get())
    {
        image->SetEnabled(active);
    }
    if (Engine::Image* image = InactiveImage.Get())
    {
        image->SetEnabled(!active);
    }
}

void ImageSwitcher::OnCloned(const Engine::CloneMap& map)
{
    ActiveImage = map.Map(ActiveImage);
    InactiveImage = map.Map(InactiveImage);
}
