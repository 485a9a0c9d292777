#pragma once

// The parts templates are made of, in the theme's look: each answers a UiNode to place and to
// complete. Names are the objects' names in the built tree.

#include "engine/ui/Text.h"
#include "uikit/Theme.h"
#include "uikit/UiNode.h"

#include <string>

namespace Vantrel::UiKit
{

// The root of a panel: the whole canvas.
UiNode Screen(std::string name);
// A plain rectangle (a container).
UiNode Box(std::string name);
// A darkening cover over everything below; it catches the pointer.
UiNode Dim();
// A cream panel with a brown border.
UiNode Window(std::string name, float width, float height);
// The header ribbon across the top of a window, with its title (filled in by the code).
UiNode Ribbon(float width, Engine::Handle<Engine::Text>& title);
// A picture that keeps its proportions.
UiNode Picture(std::string name, std::string path, float width, float height);
// A fixed, localized label.
UiNode Label(std::string name, std::string key, const Theme::TextStyle& style, float width, float height);
// A text the code fills in (text: what it shows until then).
UiNode Caption(std::string name, const Theme::TextStyle& style, float width, float height,
               std::string text = {});
// A wide button with a localized label, coloured by its role, and an optional icon before it.
UiNode TextButton(std::string name, Theme::ButtonRole role, std::string key, std::string icon = {});
// The same with a label the code fills in.
UiNode CaptionButton(std::string name, Theme::ButtonRole role, Engine::Handle<Engine::Text>& label,
                     std::string icon = {});
// A round button with an icon picture.
UiNode IconButton(std::string name, Theme::ButtonRole role, std::string icon, float size = 150.0f);
// The content path of an icon of the game's user interface ("pause" -> "art/ui/icon_pause.svg").
std::string Icon(const std::string& name);

constexpr float TEXT_BUTTON_WIDTH = 440.0f;
constexpr float TEXT_BUTTON_HEIGHT = 150.0f;

} // namespace Vantrel::UiKit
