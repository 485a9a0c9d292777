/*
 * Judges a path by its text alone, without touching the disk, by counting how deep its parts lead.
 */
#include "tools/RelativePath.h"

namespace Vantrel::Tools
{

bool IsContainedRelativePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
    {
        return false;
    }
    int depth = 0;
    while (!path.empty())
    {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part == "..")
        {
            // Tested at every "..", so "a/../../b" runs 1, 0, -1 and fails, though its last part
            // would bring the depth back to 0.
            if (--depth < 0)
            {
                return false;
            }
        }
        else if (!part.empty() && part != ".")
        {
            ++depth;
        }
    }
    return depth > 0;
}

} // namespace Vantrel::Tools
