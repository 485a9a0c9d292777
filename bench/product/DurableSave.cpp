/*
 * Times repeated saves of one progress record into a fresh store. The folder is deleted with all
 * its contents before and after, so it must hold nothing else.
 */
#include "DurableSave.h"

#include "economy/DataManager.h"
#include "economy/GameProgressData.h"
#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <string>

namespace Product
{

std::vector<double> MeasureDurableSaves(const std::filesystem::path& folder, int levels, int saves)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<double> ms;
    {
        auto store = Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME);
        Vantrel::DataManager data(*store);
        Vantrel::GameProgressData progress;
        for (int level = 1; level <= levels; ++level)
        {
            progress.SetData("level_" + std::to_string(level), 1000 * level);
        }
        for (int save = 0; save < saves; ++save)
        {
            // The change is made before the clock starts, and the index cycles: with 3 levels,
            // saves 0 to 4 touch entries 0, 1, 2, 0, 1. `levels` must be at least 1.
            progress.Data[static_cast<std::size_t>(save % levels)].Score += 10;
            const auto start = std::chrono::steady_clock::now();
            data.StoreRecord("game_progress_json", progress);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::filesystem::remove_all(folder);
    return ms;
}

} // namespace Product
