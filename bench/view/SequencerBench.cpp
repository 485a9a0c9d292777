// Cost of stepping the board's animation programs: one frame of a full board of block views,
// each with a queue of one-cell moves (the heaviest steady case: a refill after a big clear).
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "logic/BlockDefinition.h"
#include "logic/GameInstance.h"
#include "logic/GameLevelLogicDefinition.h"
#include "view/ATweenAnimation.h"
#include "view/AnimationManager.h"
#include "view/LinearAnimator.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Vantrel::Gameplay;
using namespace Vantrel::Gameplay::View;

namespace
{
class FloatTween final : public ATweenAnimation
{
public:
    FloatTween(float& value, float target, const AnimSettings& settings)
        : ATweenAnimation(settings), _value(&value), _target(target)
    {
    }

protected:
    void OnStart() override { _start = *_value; }
    void OnEnd() override {}
    void SetProgress(float p) override { *_value = _start * (1.0f - p) + _target * p; }

private:
    float* _value;
    float _start = 0.0f;
    float _target;
};

void QueueMoves(std::vector<std::shared_ptr<LinearAnimator>>& animators, std::vector<float>& values,
                int moves)
{
    const AnimSettings move{0.16f, Vantrel::Tools::ETween::Linear, Vantrel::Tools::EMethod::In};
    for (std::size_t i = 0; i < animators.size(); ++i)
    {
        for (int m = 0; m < moves; ++m)
        {
            animators[i]->Add(std::make_shared<FloatTween>(values[i], static_cast<float>(m + 1), move));
        }
    }
}

// One frame (1/60 s) of 100 block views, each with 10 queued moves; the queues are refilled
// outside the timing when they run dry.
void BM_SequencerFrame(benchmark::State& state)
{
    Logic::GameLevelLogicDefinition level;
    Logic::BlockDefinitionRegistry registry;
    Logic::GameInstance game(level, registry, 1);
    AnimationManager manager(game);
    const auto views = static_cast<std::size_t>(state.range(0));
    std::vector<std::shared_ptr<LinearAnimator>> animators;
    std::vector<float> values(views, 0.0f);
    for (std::size_t i = 0; i < views; ++i)
    {
        animators.push_back(std::make_shared<LinearAnimator>(manager, true, nullptr));
    }
    for (auto _ : state)
    {
        if (manager.RunningCount() == 0)
        {
            state.PauseTiming();
            QueueMoves(animators, values, 10);
            state.ResumeTiming();
        }
        manager.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(views));
}
BENCHMARK(BM_SequencerFrame)->Arg(100)->Arg(300);

// The same with real block objects: 100 transforms, each falling cell by cell (one 0.16 s
// linear move per cell) with a scale pulse in parallel, as the board view queues them.
void BM_BoardFrameWithTransforms(benchmark::State& state)
{
    Engine::HeadlessHost host;
    Logic::GameLevelLogicDefinition level;
    Logic::BlockDefinitionRegistry registry;
    Logic::GameInstance game(level, registry, 1);
    AnimationManager manager(game);
    const AnimSettings move{0.16f, Vantrel::Tools::ETween::Linear, Vantrel::Tools::EMethod::In};
    const AnimSettings pulse{0.32f, Vantrel::Tools::ETween::Back, Vantrel::Tools::EMethod::In};
    std::vector<Engine::Transform*> blocks;
    std::vector<std::shared_ptr<LinearAnimator>> animators;
    for (int i = 0; i < 100; ++i)
    {
        blocks.push_back(Engine::GameObject::Create("Block")->GetTransform());
        animators.push_back(std::make_shared<LinearAnimator>(manager, true, nullptr));
    }
    for (auto _ : state)
    {
        if (manager.RunningCount() == 0)
        {
            state.PauseTiming();
            for (std::size_t i = 0; i < blocks.size(); ++i)
            {
                const float x = static_cast<float>(i % 10);
                for (int y = 0; y < 10; ++y)
                {
                    animators[i]->Position(*blocks[i], {x, -static_cast<float>(y), 0.0f}, move);
                }
                animators[i]
                    ->Parallel()
                    .Scale(*blocks[i], {0.95f, 0.95f, 0.0f}, pulse)
                    .EndGroup()
                    ->Scale(*blocks[i], {1.0f, 1.0f, 0.0f}, pulse);
            }
            state.ResumeTiming();
        }
        manager.Update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BoardFrameWithTransforms);

// Queueing the three items of a block's spawn program (request lock, grow, release).
void BM_QueueProgram(benchmark::State& state)
{
    Logic::GameLevelLogicDefinition level;
    Logic::BlockDefinitionRegistry registry;
    Logic::GameInstance game(level, registry, 1);
    AnimationManager manager(game);
    auto animator = std::make_shared<LinearAnimator>(manager, true, nullptr);
    float value = 0.0f;
    const AnimSettings grow{0.12f, Vantrel::Tools::ETween::Cubic, Vantrel::Tools::EMethod::Out};
    for (auto _ : state)
    {
        animator->Wait(0.0f);
        animator->Add(std::make_shared<FloatTween>(value, 1.0f, grow));
        animator->Invoke([] {});
        state.PauseTiming();
        manager.Update(1.0f);
        manager.Update(1.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QueueProgram);
} // namespace

BENCHMARK_MAIN();
