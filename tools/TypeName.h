#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Vantrel::Tools
{

// The simple (unqualified, undecorated) name of a type, as debugging texts show it.
std::string SimpleTypeName(const std::type_info& type);

template <typename T> std::string TypeName()
{
    return SimpleTypeName(typeid(T));
}

} // namespace Vantrel::Tools
