#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// Shows one of two images.
class ImageSwitcher final : public Engine::Component
{
public:
    Engine::Handle<Engine::Image> ActiveImage;
    Engine::Handle<Engine::Image> InactiveImage;

    // ActiveImage is shown exactly when active is true, InactiveImage exactly when it is false.
    void SwitchImages(bool active);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};
