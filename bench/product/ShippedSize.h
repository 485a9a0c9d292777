#pragma once

#include <cstdint>
#include <filesystem>

namespace Product
{

struct ShippedSize
{
    std::uintmax_t ExecutableBytes = 0; // stripped
    std::uintmax_t ContentBytes = 0;    // every regular file under content/
    std::uintmax_t Total() const { return ExecutableBytes + ContentBytes; }
};

// The executable as shipped (a stripped copy made with `strip` in the scratch folder) and the
// content folder (symbolic links followed, as a package would hold the files they name).
ShippedSize MeasureShippedSize(const std::filesystem::path& executable, const std::filesystem::path& content,
                               const std::filesystem::path& scratch);

} // namespace Product
