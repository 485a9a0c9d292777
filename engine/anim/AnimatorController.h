#pragma once

// AnimatorController: the state machine an Animator plays, built in code and shared by every
// animator that uses it.
//
//     auto controller = std::make_shared<AnimatorController>();
//     controller->AddInteger("Type");
//     controller->AddTrigger("StartTrigger");
//     int idle = controller->AddState("Idle", idleClip);           // the first state is the entry
//     int hint = controller->AddState("Hint", hintClip);
//     controller->AddTransition(idle, hint, {{AnimatorCondition::Mode::Equals, "Type", 2},
//                                            {AnimatorCondition::Mode::If, "StartTrigger"}});
//     controller->AddTransition(hint, idle, {}, true, 1.0f);       // back when the clip ends
//
// Transitions are instant. Each frame the animator takes the first transition, from its state
// or from any state (AddAnyStateTransition), whose conditions all hold and whose exit time
// (normalised time of the state, 1 = the clip's end) has come; triggers are consumed by the
// transition that fires. StateMachineBehaviours attached to a state hear its enter and exit.

#include "engine/anim/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Animator;
struct AnimatorState;

class StateMachineBehaviour
{
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorState& state)
    {
        (void)animator;
        (void)state;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorState& state)
    {
        (void)animator;
        (void)state;
    }
};

struct AnimatorCondition
{
    enum class Mode
    {
        If, // a trigger is set
        Equals,
        NotEqual,
        Greater,
        Less
    };
    Mode ConditionMode = Mode::If;
    std::string Parameter;
    int Threshold = 0;
};

struct AnimatorTransition
{
    int From = -1; // -1: any state
    int To = 0;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Filled by the controller: parameter index of each condition.
    std::vector<int> ParameterIndex;
};

struct AnimatorState
{
    std::string Name;
    std::int32_t Hash = 0;
    std::shared_ptr<const AnimationClip> Clip;
    float Speed = 1.0f;
    std::vector<std::shared_ptr<StateMachineBehaviour>> Behaviours;
};

struct AnimatorParameter
{
    enum class Type
    {
        Integer,
        Trigger
    };
    std::string Name;
    std::int32_t Hash = 0;
    Type ParameterType = Type::Integer;
    int DefaultValue = 0;
};

class AnimatorController
{
public:
    int AddInteger(const std::string& name, int defaultValue = 0);
    int AddTrigger(const std::string& name);
    int AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    void AddBehaviour(int state, std::shared_ptr<StateMachineBehaviour> behaviour);
    // Throws std::invalid_argument for an unknown state or parameter.
    void AddTransition(int from, int to, std::vector<AnimatorCondition> conditions, bool hasExitTime = false,
                       float exitTime = 1.0f);
    void AddAnyStateTransition(int to, std::vector<AnimatorCondition> conditions);

    int DefaultState = 0;

    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    // -1 when unknown.
    int ParameterIndex(std::int32_t hash) const;
    int StateIndex(std::int32_t hash) const;

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;
};

} // namespace Engine
