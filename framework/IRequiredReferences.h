#pragma once

#include <string>
#include <vector>

namespace Kestrum
{

// A component whose links to other objects are set when its template is built (the editor's
// references). MissingReferences appends the name of every required link that is not set, so a
// test can make each template and list what its builder forgot.
class IRequiredReferences
{
public:
    virtual ~IRequiredReferences() = default;
    virtual void MissingReferences(std::vector<std::string>& missing) const = 0;
};

// Appends name when the link reads as absent.
template <typename THandle>
void RequireReference(const THandle& link, const char* name, std::vector<std::string>& missing)
{
    if (!link)
    {
        missing.emplace_back(name);
    }
}

} // namespace Kestrum
