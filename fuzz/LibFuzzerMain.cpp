// The libFuzzer program of the loaders (built with BB_FUZZ). The target is chosen by the
// environment, so that one program serves every loader:
//
//     BB_FUZZ_TARGET=level fuzz_loaders [libFuzzer flags] CORPUS...
//     BB_FUZZ_TARGET=level BB_FUZZ_WRITE_SEEDS=DIR fuzz_loaders   # writes the seeds, then exits
//     BB_FUZZ_TARGET=list fuzz_loaders                            # prints the targets' names

#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
using Vantrel::Fuzz::FuzzTarget;

const FuzzTarget* chosen = nullptr;

void WriteSeeds(const FuzzTarget& target, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const std::vector<std::string> seeds = target.Seeds();
    for (std::size_t i = 0; i < seeds.size(); ++i)
    {
        std::ofstream(folder / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
    }
    std::printf("%zu seeds of %s written to %s\n", seeds.size(), std::string(target.Name).c_str(),
                folder.c_str());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("BB_FUZZ_TARGET");
    if (name != nullptr && std::string(name) == "list")
    {
        for (const FuzzTarget& target : Vantrel::Fuzz::Targets())
        {
            std::printf("%s\n", std::string(target.Name).c_str());
        }
        std::exit(0);
    }
    chosen = name == nullptr ? nullptr : Vantrel::Fuzz::FindTarget(name);
    if (chosen == nullptr)
    {
        std::fprintf(stderr,
                     "fuzz_loaders: set BB_FUZZ_TARGET to a target (BB_FUZZ_TARGET=list names them)\n");
        std::exit(2);
    }
    Vantrel::Fuzz::BundledContent::Get();
    if (const char* folder = std::getenv("BB_FUZZ_WRITE_SEEDS"); folder != nullptr && *folder != '\0')
    {
        WriteSeeds(*chosen, folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chosen->Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
