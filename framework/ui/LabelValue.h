/*
 * Declares a component that sets a caption and its value independently of each other.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrum::UI
{

// A label and its value as two texts.
class LabelValue final : public Engine::Component
{
public:
    // Either handle may stay empty; the setter for it then does nothing.
    Engine::Handle<Engine::Text> LabelText;
    Engine::Handle<Engine::Text> ValueText;

    void SetLabelText(const std::string& text);
    void SetValueText(const std::string& text);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Kestrum::UI
