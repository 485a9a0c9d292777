#pragma once

// Base of every engine object (game objects and components). An object carries a life
// token that handles (Handle.h) read: once the object is destroyed (from the moment
// Destroy is called) every handle to it reads as absent. The memory itself is freed at the
// end of the frame, so raw pointers held inside the current call stay valid until then.

#include <memory>

namespace Engine
{

struct LifeToken
{
    bool Alive = true;
};

class Object
{
public:
    Object() : _life(std::make_shared<LifeToken>()) {}
    virtual ~Object();
    Object(const Object&) : _life(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }

    // True once Destroy has been called on the object (or on an object that owns it).
    bool IsDestroyed() const { return !_life->Alive; }

    const std::shared_ptr<LifeToken>& Life() const { return _life; }

protected:
    void MarkDestroyed() { _life->Alive = false; }

private:
    std::shared_ptr<LifeToken> _life;
};

// True when the object is present: not null and not destroyed.
inline bool IsAlive(const Object* object)
{
    return object != nullptr && !object->IsDestroyed();
}

} // namespace Engine
