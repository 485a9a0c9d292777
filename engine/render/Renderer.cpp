/*
 * Ties drawing to the enabled state by registering with the current world's RenderSystem.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace Engine
{

void Renderer::OnEnable()
{
    RenderSystem::Of(World::Current()).Add(this);
}

void Renderer::OnDisable()
{
    RenderSystem::Of(World::Current()).Remove(this);
}

} // namespace Engine
