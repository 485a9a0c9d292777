// Cost of stepping the board's animation programs: one frame of a full board of block views,
// each with a queue of one-cell moves (the heaviest steady case: a refill after a big clear).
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
