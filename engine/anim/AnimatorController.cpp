/*
 * Builds the state machine as flat lists in which an index is the handle: adding a state or
 * parameter returns its index, and transitions store these indexes for the animator to use.
 * Entries are only appended, so an index stays valid. States and parameters must exist before a
 * transition refers to them, because AddTransition resolves both at once and throws if one is
 * missing.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Engine
{

int AnimatorController::AddInteger(const std::string& name, int defaultValue)
{
    _parameters.push_back(
        {name, Animator::StringToHash(name), AnimatorParameter::Type::Integer, defaultValue});
    return static_cast<int>(_parameters.size()) - 1;
}

int AnimatorController::AddTrigger(const std::string& name)
{
    _parameters.push_back({name, Animator::StringToHash(name), AnimatorParameter::Type::Trigger, 0});
    return static_cast<int>(_parameters.size()) - 1;
}

int AnimatorController::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                                 float speed)
{
    AnimatorState state;
    state.Name = name;
    state.Hash = Animator::StringToHash(name);
    state.Clip = std::move(clip);
    state.Speed = speed;
    _states.push_back(std::move(state));
    return static_cast<int>(_states.size()) - 1;
}

void AnimatorController::AddBehaviour(int state, std::shared_ptr<StateMachineBehaviour> behaviour)
{
    if (state < 0 || state >= static_cast<int>(_states.size()))
    {
        throw std::invalid_argument(fmt::format("animator state {0} does not exist", state));
    }
    _states[static_cast<std::size_t>(state)].Behaviours.push_back(std::move(behaviour));
}

void AnimatorController::AddTransition(int from, int to, std::vector<AnimatorCondition> conditions,
                                       bool hasExitTime, float exitTime)
{
    const int count = static_cast<int>(_states.size());
    // Only `from` may be -1, for any state; with three states, `to` must be 0 to 2.
    if (from < -1 || from >= count || to < 0 || to >= count)
    {
        throw std::invalid_argument(
            fmt::format("animator transition {0} -> {1} names an unknown state", from, to));
    }
    AnimatorTransition transition;
    transition.From = from;
    transition.To = to;
    transition.HasExitTime = hasExitTime;
    transition.ExitTime = exitTime;
    for (const AnimatorCondition& condition : conditions)
    {
        // Resolved once here, so the animator reads values by index without hashing names each
        // frame. Each condition pushes one index, even for a repeated parameter, to keep the two
        // lists parallel.
        const int index = ParameterIndex(Animator::StringToHash(condition.Parameter));
        if (index < 0)
        {
            throw std::invalid_argument(fmt::format(
                "animator transition condition names an unknown parameter {0}", condition.Parameter));
        }
        transition.ParameterIndex.push_back(index);
    }
    transition.Conditions = std::move(conditions);
    // Stored only after every name has resolved, so a throw leaves the controller as it was.
    _transitions.push_back(std::move(transition));
}

void AnimatorController::AddAnyStateTransition(int to, std::vector<AnimatorCondition> conditions)
{
    AddTransition(-1, to, std::move(conditions));
}

int AnimatorController::ParameterIndex(std::int32_t hash) const
{
    for (std::size_t i = 0; i < _parameters.size(); ++i)
    {
        // The first match wins: of two parameters with the same name, only the earlier one can be
        // reached.
        if (_parameters[i].Hash == hash)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::StateIndex(std::int32_t hash) const
{
    for (std::size_t i = 0; i < _states.size(); ++i)
    {
        if (_states[i].Hash == hash)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Engine
