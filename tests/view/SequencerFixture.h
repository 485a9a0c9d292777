/*
 * Supplies what animator tests need without a full scene: a tween that logs its progress, a block
 * view that records the calls made on it, and a fixture owning a level with its animation manager.
 * Animators from the Make helpers are tied to that manager, and a test moves time on by updating
 * it. The effect on the level is then read through Pauses().
 */
#pragma once

#include "logic/BlockDefinition.h"
#include "logic/GameInstance.h"
#include "logic/GameLevelLogicDefinition.h"
#include "logic/PauseManager.h"
#include "view/ATweenAnimation.h"
#include "view/AnimationManager.h"
#include "view/CellLockList.h"
#include "view/IAnimatedBlockView.h"
#include "view/LinearAnimator.h"
#include "view/ParallelAnimator.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ViewTests
{

using namespace Vantrel::Gameplay;
using namespace Vantrel::Gameplay::View;

// A tween that records the progress values it is given.
class RecordingTween final : public ATweenAnimation
{
public:
    // Keeps the address of the log, so the caller's vector must outlive the tween.
    RecordingTween(std::vector<float>& log, const AnimSettings& settings)
        : ATweenAnimation(settings), _log(&log)
    {
    }

protected:
    void OnStart() override {}
    void OnEnd() override {}
    void SetProgress(float progress) override { _log->push_back(progress); }

private:
    std::vector<float>* _log;
};

// A block view of a board whose cell locks are the real protocol.
class FakeBlockView final : public IAnimatedBlockView
{
public:
    // Board and transform are borrowed, not owned. The transform may stay null for tests that need
    // no position.
    explicit FakeBlockView(ICellLockBoard* board, Engine::Transform* transform = nullptr,
                           Logic::EBlockGroup group = Logic::EBlockGroup::Red)
        : _board(board), _transform(transform), _group(group)
    {
    }

    ICellLockBoard* LockBoard() override { return _board; }
    void RefreshSprite() override { ++Refreshes; }
    void SetAnimation(EAnimationType type, int variant) override { Animations.emplace_back(type, variant); }
    Engine::Transform* ViewTransform() override { return _transform; }
    Logic::EBlockGroup BlockGroup() const override { return _group; }

    int Refreshes = 0;
    // Kept in call order, so a test can check the sequence as well as the variants.
    std::vector<std::pair<EAnimationType, int>> Animations;

private:
    ICellLockBoard* _board;
    Engine::Transform* _transform;
    Logic::EBlockGroup _group;
};

// A level (for its pause manager) and its animation manager.
class SequencerTest : public ::testing::Test
{
protected:
    SequencerTest() : game(level, registry, 1), manager(game) {}

    std::shared_ptr<LinearAnimator> MakeLinear(bool pausing = true)
    {
        return std::make_shared<LinearAnimator>(manager, pausing, nullptr);
    }
    std::shared_ptr<ParallelAnimator> MakeParallel(bool pausing = true)
    {
        return std::make_shared<ParallelAnimator>(manager, pausing, nullptr);
    }
    std::shared_ptr<RecordingTween> Tween(std::vector<float>& log, float duration,
                                          Vantrel::Tools::ETween type = Vantrel::Tools::ETween::Linear,
                                          Vantrel::Tools::EMethod method = Vantrel::Tools::EMethod::In)
    {
        return std::make_shared<RecordingTween>(log, AnimSettings{duration, type, method});
    }

    // A count rather than a flag, so a hold taken twice or not given back shows up.
    int Pauses() const { return game.PauseManager->PauseCount(); }

    // The order of these four members matters: game is built from level and registry, and manager
    // from game. Members are constructed in declaration order and destroyed in reverse, so manager
    // goes before the game it refers to.
    Logic::GameLevelLogicDefinition level;
    Logic::BlockDefinitionRegistry registry;
    Logic::GameInstance game;
    AnimationManager manager;
};

} // namespace ViewTests
