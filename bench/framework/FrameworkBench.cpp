/*
 * Times three framework services: handing out and returning pooled objects, looking up a
 * translated text and parsing a language file. Each benchmark does its set-up before the timed
 * loop. The two localization ones point the process-wide data path at the source tree's content
 * folder and put the earlier path back, so that their order does not matter.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Application.h"
#include "framework/Pool.h"
#include "framework/localization/BaseLocalizationSettings.h"
#include "framework/localization/LocalizationCsv.h"
#include "framework/localization/LocalizationManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace
{
class Piece final : public Engine::Component
{
};

class PiecePool final : public Kestrum::Pool<Piece>
{
};

// A board's worth of block views handed out and returned, as one cascade does.
void BM_PoolHandOutAndReturnAll(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Engine::World world;
    Engine::GameObject* prototypeObject = Engine::GameObject::Create("Piece");
    prototypeObject->SetActive(false);
    auto* pool = Engine::GameObject::Create("Pool")->AddComponent<PiecePool>();
    pool->SetPoolObject(prototypeObject->AddComponent<Piece>());
    // Hands out a full round before timing, so that the loop measures reuse and not the first
    // creation of the pieces.
    for (int i = 0; i < count; ++i)
    {
        pool->GetPooledItem();
    }
    pool->ReturnAll();
    for (auto _ : state)
    {
        for (int i = 0; i < count; ++i)
        {
            benchmark::DoNotOptimize(pool->GetPooledItem());
        }
        pool->ReturnAll();
    }
    // Gives the rate per piece, not per round: 1000 iterations at 100 pieces count as 100000
    // items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PoolHandOutAndReturnAll)->Arg(100);

void BM_LocalizedLookup(benchmark::State& state)
{
    const std::filesystem::path previous = Engine::Application::DataPath();
    Engine::Application::SetDataPath(std::filesystem::path(BB_SOURCE_DIR) / "content");
    // Declared before the manager, which is given its address, and so destroyed after it.
    Vantrel::BaseLocalizationSettings settings;
    Kestrum::LocalizationManager manager;
    manager.Initialize(&settings);
    manager.SetLanguage(Kestrum::LanguageCodes::de_de);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(manager.GetLocalizedValue("ui_gameplay_hud_moves"));
    }
    Engine::Application::SetDataPath(previous);
}
BENCHMARK(BM_LocalizedLookup);

void BM_ParseLanguageFile(benchmark::State& state)
{
    const std::filesystem::path previous = Engine::Application::DataPath();
    Engine::Application::SetDataPath(std::filesystem::path(BB_SOURCE_DIR) / "content");
    const std::string bytes = Engine::Application::ReadDataFile("Localization/pl-pl.csv").value_or("");
    // The path can go back before the loop, since the parser works on the bytes already in memory
    // and the file reading is not timed.
    Engine::Application::SetDataPath(previous);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Kestrum::LocalizationCsv::Parse(bytes, "pl-pl.csv"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseLanguageFile);
} // namespace

BENCHMARK_MAIN();
