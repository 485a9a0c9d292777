/*
 * Defines the destructor where GameObject is complete, as unique_ptr needs.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine
{

Scene::~Scene() = default;

} // namespace Engine
