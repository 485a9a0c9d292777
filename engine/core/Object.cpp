/*
 * Deleting an object without Destroy also turns its handles absent.
 */
#include "engine/core/Object.h"

namespace Engine
{

Object::~Object()
{
    _life->Alive = false;
}

} // namespace Engine
