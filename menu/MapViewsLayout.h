#pragma once

#include "economy/GameRegionData.h"
#include "ui/TemplateContext.h"

namespace Vantrel
{

// The map's view templates, a region piece and a level marker, built under parent (kept
// inactive there); the catalogue's common region data links to them.
CommonGameRegionData BuildMapTemplates(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
