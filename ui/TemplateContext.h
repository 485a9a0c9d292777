#pragma once

#include "ui/AppServices.h"

namespace Engine
{
class Transform;
}

namespace Vantrel
{
class UIPanel;
struct BoosterVisualData;
} // namespace Vantrel

namespace Vantrel
{

// What templates link to beyond their own objects (the editor's references to assets and to
// the long-lived managers). Not owned; everything outlives the templates.
struct TemplateContext
{
    const BoosterVisualData* Boosters = nullptr;
    // The managers, the store and the wheel's slices among them.
    AppServices Services;
};

// A panel's template builder: builds the panel's tree under parent and answers its panel. Each
// is declared in its panel's header and defined beside it, in the panel's Layout file.
using PanelBuilder = UIPanel* (*)(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
