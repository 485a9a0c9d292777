#pragma once

// The registry of every panel template of the game. Each panel's builder is declared in its
// panel's header and defined beside it (its Layout file); the "Core" scene builds them all into
// the UI manager's registry; the template test builds each one and checks its references.

#include "ui/TemplateContext.h"

#include <span>

namespace Vantrel::Scenes
{

struct PanelTemplate
{
    const char* Name;
    PanelBuilder Build;
};

// Every panel template, in the registry's order.
std::span<const PanelTemplate> PanelTemplates();

} // namespace Vantrel::Scenes
