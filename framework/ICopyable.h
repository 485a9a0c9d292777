/*
 * Lets an object write its contents into an existing T.
 */
#pragma once

namespace Kestrum
{

template <typename T> class ICopyable
{
public:
    virtual ~ICopyable() = default;
    virtual void CopyTo(T& copyTo) const = 0;
};

} // namespace Kestrum
