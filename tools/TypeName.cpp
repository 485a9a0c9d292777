/*
 * Derives a short type name by demangling the runtime's name and trimming the text.
 */
#include "tools/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vantrel::Tools
{

std::string SimpleTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then every enclosing namespace or class.
    if (const auto angle = name.find('<'); angle != std::string::npos)
    {
        name.erase(angle);
    }
    // Follows the template cut, so a "::" among the arguments cannot match: "A::B<C::D>" becomes
    // "A::B", then "B".
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
    {
        name.erase(0, colon + 2);
    }
    while (!name.empty() && (name.back() == '*' || name.back() == ' '))
    {
        name.pop_back();
    }
    return name;
}

} // namespace Vantrel::Tools
