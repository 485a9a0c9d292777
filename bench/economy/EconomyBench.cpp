// Costs of persisting the player's records: one flushed store of the inventory (the cost of
// every persisted change), a record's encoding and decoding, and loading the catalogue.

#include "economy/DataManager.h"
#include "economy/GameData.h"
#include "economy/InventoryData.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace
{

std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() / ("bb-economy-bench-" + std::to_string(::getpid()));
}

// One change of the inventory stored and flushed to the store file (WAL, synchronous=FULL).
void BM_StoreInventoryRecordDurably(benchmark::State& state)
{
    const auto folder = BenchFolder();
    std::filesystem::create_directories(folder);
    {
        auto store = Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME);
        Vantrel::DataManager data(*store);
        Vantrel::InventoryData inventory;
        for (auto _ : state)
        {
            inventory.Items()[0].Amount++;
            data.StoreRecord("player_inventory_json", inventory);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreInventoryRecordDurably)->Unit(benchmark::kMicrosecond);

// The same over an in-memory store: the cost without the disk.
void BM_StoreInventoryRecordInMemory(benchmark::State& state)
{
    auto store = Engine::PreferenceStore::OpenInMemory();
    Vantrel::DataManager data(*store);
    Vantrel::InventoryData inventory;
    for (auto _ : state)
    {
        inventory.Items()[0].Amount++;
        data.StoreRecord("player_inventory_json", inventory);
    }
}
BENCHMARK(BM_StoreInventoryRecordInMemory)->Unit(benchmark::kMicrosecond);

void BM_EncodeDecodeInventoryRecord(benchmark::State& state)
{
    Vantrel::InventoryData inventory;
    inventory.LastAppPauseMoment = 46014.123456;
    for (auto _ : state)
    {
        const std::string text = Vantrel::EncodeRecord(inventory);
        Vantrel::InventoryData back = Vantrel::DecodeRecord<Vantrel::InventoryData>(text);
        benchmark::DoNotOptimize(back.Hearts);
    }
}
BENCHMARK(BM_EncodeDecodeInventoryRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadGameCatalogue(benchmark::State& state)
{
    const std::filesystem::path content = std::filesystem::path(BB_SOURCE_DIR) / "content";
    for (auto _ : state)
    {
        auto data = Vantrel::GameData::Load(content);
        benchmark::DoNotOptimize(data->Regions.size());
    }
}
BENCHMARK(BM_LoadGameCatalogue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
