/*
 * Plays the states of a controller by moving the object's local pose, and switches state when a
 * transition's conditions hold. A running Update advances the time, fires the events passed, takes
 * at most one transition and then writes the pose. Scale, rotation and position are worked out
 * from the captured rest pose, not from the current transform, so nothing builds up over frames.
 * _state is -1 while no state is entered, and _values runs parallel to the controller's
 * parameters. Behaviours and event handlers run in the middle of this and may change the animator
 * under it.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// How many further laps of a looping clip one step may fire events for, after the lap it starts
// in.
constexpr int MAX_EVENT_CYCLES = 4;

bool AnimatesScale(const AnimationClip* clip)
{
    return clip != nullptr && (!clip->Scale.Empty() || !clip->ScaleX.Empty() || !clip->ScaleY.Empty());
}
bool AnimatesOffset(const AnimationClip* clip)
{
    return clip != nullptr && (!clip->OffsetX.Empty() || !clip->OffsetY.Empty());
}
} // namespace

// A copy plays the same controller with the same parameter values, from its entry state.
Animator::Animator(const Animator& other)
    : Component(other), Speed(other.Speed), _controller(other._controller), _values(other._values),
      _playing(other._playing)
{
}

// This is 32-bit FNV-1a. State names and event bindings are matched by this hash, so both sides
// must come from here.
std::int32_t Animator::StringToHash(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        // The cast gives bytes above 127 the same hash whether char is signed or not.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// Values are refilled with the new defaults in parameter order. The state returns to none, so the
// next running Update enters the default state; until then the transform keeps its pose.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    _values.clear();
    _state = -1;
    _time = 0.0f;
    if (_controller)
    {
        for (const AnimatorParameter& parameter : _controller->Parameters())
        {
            _values.push_back(parameter.DefaultValue);
        }
    }
}

void Animator::Awake()
{
    CaptureRestPose();
}

void Animator::CaptureRestPose()
{
    const Transform* transform = GetTransform();
    _restPosition = transform->LocalPosition();
    _restScale = transform->LocalScale();
    _restRotation = transform->LocalRotation();
    _restAlpha = transform->LocalAlpha();
}

// Goes back to the rest pose without running any OnStateExit. No state is current until the next
// Update or Play enters one.
void Animator::Rebind()
{
    if (_controller)
    {
        const auto& parameters = _controller->Parameters();
        for (std::size_t i = 0; i < parameters.size() && i < _values.size(); ++i)
        {
            _values[i] = parameters[i].DefaultValue;
        }
    }
    _state = -1;
    _time = 0.0f;
    _playing = true;
    Transform* transform = GetTransform();
    transform->SetLocalPosition(_restPosition);
    transform->SetLocalScale(_restScale);
    transform->SetLocalRotation(_restRotation);
    transform->SetLocalAlpha(_restAlpha);
}

int Animator::Find(std::int32_t hash) const
{
    return _controller ? _controller->ParameterIndex(hash) : -1;
}

// Each id is reported once per animator, since a caller may set the same parameter every frame.
void Animator::Unknown(std::int32_t hash) const
{
    if (std::find(_reportedUnknown.begin(), _reportedUnknown.end(), hash) != _reportedUnknown.end())
    {
        return;
    }
    _reportedUnknown.push_back(hash);
    Log::WarningFormat("Animator on {0} has no parameter with id {1}",
                       GetGameObject() != nullptr ? GetGameObject()->Name() : std::string(), hash);
}

void Animator::SetInteger(std::int32_t id, int value)
{
    const int index = Find(id);
    if (index < 0)
    {
        Unknown(id);
        return;
    }
    _values[static_cast<std::size_t>(index)] = value;
}

int Animator::GetInteger(std::int32_t id) const
{
    const int index = Find(id);
    return index < 0 ? 0 : _values[static_cast<std::size_t>(index)];
}

// A trigger is an integer held at 1 until a transition consumes it or ResetTrigger clears it, so
// it can wait several frames.
void Animator::SetTrigger(std::int32_t id)
{
    SetInteger(id, 1);
}

void Animator::ResetTrigger(std::int32_t id)
{
    SetInteger(id, 0);
}

void Animator::Play()
{
    _playing = true;
}

void Animator::Play(const std::string& state)
{
    _playing = true;
    if (!_controller)
    {
        return;
    }
    const int index = _controller->StateIndex(StringToHash(state));
    if (index < 0)
    {
        Log::WarningFormat("Animator has no state {0}", state);
        return;
    }
    // With no current state there is nothing to leave. Naming the current state restarts it: it is
    // left, then entered again at time 0.
    if (_state < 0)
    {
        Enter(index);
    }
    else
    {
        ChangeState(index);
    }
    ApplyPose();
}

const AnimatorState* Animator::CurrentState() const
{
    if (!_controller || _state < 0)
    {
        return nullptr;
    }
    return &_controller->States()[static_cast<std::size_t>(_state)];
}

bool Animator::IsInState(const std::string& name) const
{
    const AnimatorState* state = CurrentState();
    return state != nullptr && state->Name == name;
}

float Animator::NormalizedTime() const
{
    const AnimatorState* state = CurrentState();
    if (state == nullptr)
    {
        return 0.0f;
    }
    const float length = state->Clip ? state->Clip->Length : 0.0f;
    // The time is not wrapped, so 3 seconds into a looping 2-second clip gives 1.5. A state
    // without a clip or length counts as finished, and exit times up to 1 do not hold it.
    return length > 0.0f ? _time / length : 1.0f;
}

void Animator::BindEvent(const std::string& name, Vantrel::Tools::Callback<> callback)
{
    _bindings.emplace_back(StringToHash(name), callback);
}

void Animator::Enter(int state)
{
    _state = state;
    _time = 0.0f;
    const AnimatorState& entered = _controller->States()[static_cast<std::size_t>(state)];
    // Copied: a behaviour may replace the controller.
    const auto controller = _controller;
    for (const auto& behaviour : entered.Behaviours)
    {
        behaviour->OnStateEnter(*this, entered);
    }
    if (entered.Clip)
    {
        for (const AnimationEvent& event : entered.Clip->Events)
        {
            if (event.Time <= 0.0f)
            {
                // Update's window leaves out its start, so an event at time 0 would be missed
                // there; starting from -1 takes it in. One call walks the whole event list, hence
                // the break.
                FireEvents(*entered.Clip, -1.0f, 0.0f);
                break;
            }
        }
    }
}

// The old behaviours leave first, then abandoned parts of the pose return to rest, then Enter
// runs, so the new behaviours find those parts already reset.
void Animator::ChangeState(int state)
{
    const auto controller = _controller;
    const AnimatorState& left = controller->States()[static_cast<std::size_t>(_state)];
    for (const auto& behaviour : left.Behaviours)
    {
        behaviour->OnStateExit(*this, left);
    }
    // Parts of the pose the old clip moved and the new one does not go back to rest.
    const AnimationClip* oldClip = left.Clip.get();
    const AnimationClip* newClip = controller->States()[static_cast<std::size_t>(state)].Clip.get();
    Transform* transform = GetTransform();
    if (AnimatesScale(oldClip) && !AnimatesScale(newClip))
    {
        transform->SetLocalScale(_restScale);
    }
    if (oldClip != nullptr && !oldClip->Rotation.Empty() && (newClip == nullptr || newClip->Rotation.Empty()))
    {
        transform->SetLocalRotation(_restRotation);
    }
    if (AnimatesOffset(oldClip) && !AnimatesOffset(newClip))
    {
        transform->SetLocalPosition(_restPosition);
    }
    if (oldClip != nullptr && !oldClip->Alpha.Empty() && (newClip == nullptr || newClip->Alpha.Empty()))
    {
        transform->SetLocalAlpha(_restAlpha);
    }
    Enter(state);
}

// Conditions are joined by "and", and a transition without any passes. ParameterIndex runs
// parallel to Conditions and holds positions in _values.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const
{
    for (std::size_t i = 0; i < transition.Conditions.size(); ++i)
    {
        const AnimatorCondition& condition = transition.Conditions[i];
        const int value = _values[static_cast<std::size_t>(transition.ParameterIndex[i])];
        bool holds = false;
        switch (condition.ConditionMode)
        {
        case AnimatorCondition::Mode::If:
            holds = value != 0;
            break;
        case AnimatorCondition::Mode::Equals:
            holds = value == condition.Threshold;
            break;
        case AnimatorCondition::Mode::NotEqual:
            holds = value != condition.Threshold;
            break;
        case AnimatorCondition::Mode::Greater:
            holds = value > condition.Threshold;
            break;
        case AnimatorCondition::Mode::Less:
            holds = value < condition.Threshold;
            break;
        }
        if (!holds)
        {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition)
{
    const auto& parameters = _controller->Parameters();
    for (const int index : transition.ParameterIndex)
    {
        if (parameters[static_cast<std::size_t>(index)].ParameterType == AnimatorParameter::Type::Trigger)
        {
            _values[static_cast<std::size_t>(index)] = 0;
        }
    }
}

// The window is from < at <= to, so an event on the border between two frames fires once. Times
// run on across laps: with length 2, a looping event at 0.5 comes due at 0.5, 2.5 and 4.5.
void Animator::FireEvents(const AnimationClip& clip, float from, float to)
{
    if (clip.Events.empty())
    {
        return;
    }
    const float length = clip.Length;
    const bool loop = clip.Loop && length > 0.0f;
    const int firstCycle = loop ? static_cast<int>(std::floor(std::max(0.0f, from) / length)) : 0;
    // A long step is cut short: with length 0.5 and a step from 0 to 5, the last lap would be 10
    // but is held to 4, and later events of that step are dropped.
    const int lastCycle =
        loop ? std::min(firstCycle + MAX_EVENT_CYCLES, static_cast<int>(std::floor(to / length))) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
    {
        for (const AnimationEvent& event : clip.Events)
        {
            const float at = event.Time + static_cast<float>(cycle) * (loop ? length : 0.0f);
            if (at > from && at <= to && (loop || event.Time <= length))
            {
                const std::int32_t hash = StringToHash(event.Name);
                // Walked by index and with a copied callback, because a callback may bind more
                // events and move the list's storage.
                for (std::size_t i = 0; i < _bindings.size(); ++i)
                {
                    if (_bindings[i].first == hash)
                    {
                        const Vantrel::Tools::Callback<> callback = _bindings[i].second;
                        callback();
                        if (IsDestroyed())
                        {
                            return;
                        }
                    }
                }
                OnAnimationEvent.Invoke(event.Name);
                if (IsDestroyed())
                {
                    return;
                }
            }
        }
    }
}

void Animator::Update(float deltaTime)
{
    if (!_controller || _controller->States().empty() || !_playing)
    {
        return;
    }
    const auto controller = _controller; // kept alive while it runs
    if (_state < 0)
    {
        // The clamp keeps an out-of-range default usable: with three states, 7 becomes 2.
        Enter(std::clamp(controller->DefaultState, 0, static_cast<int>(controller->States().size()) - 1));
    }
    const AnimatorState& state = controller->States()[static_cast<std::size_t>(_state)];
    const float previous = _time;
    _time += deltaTime * Speed * state.Speed;
    if (state.Clip)
    {
        FireEvents(*state.Clip, previous, _time);
        // After a handler destroys the animator or swaps its controller, the state read above no
        // longer applies. A new controller starts in a later Update.
        if (IsDestroyed() || _controller != controller)
        {
            return;
        }
    }

    // Read after the events, because a handler may have called Play and this has to measure the
    // state now current.
    const float normalized = NormalizedTime();
    // The controller's order is the priority: the first transition that passes is taken.
    for (const AnimatorTransition& transition : controller->Transitions())
    {
        if (transition.From >= 0 && transition.From != _state)
        {
            continue;
        }
        // A negative From applies in whatever state is current. Without this check it would
        // re-enter its own target for as long as its conditions hold.
        if (transition.From < 0 && transition.To == _state)
        {
            continue;
        }
        if (transition.HasExitTime && normalized < transition.ExitTime)
        {
            continue;
        }
        if (!ConditionsHold(transition))
        {
            continue;
        }
        // Cleared before the change, so a trigger that a behaviour sets again during the change
        // survives.
        ConsumeTriggers(transition);
        ChangeState(transition.To);
        break;
    }
    ApplyPose();
}

void Animator::ApplyPose()
{
    const AnimatorState* state = CurrentState();
    if (state == nullptr || !state->Clip || IsDestroyed())
    {
        return;
    }
    const AnimationClip& clip = *state->Clip;
    const float length = clip.Length;
    // A loop wraps and other clips hold their end: at 5 seconds, a 2-second clip is sampled at 1
    // when looping and at 2 otherwise.
    const float t = clip.Loop && length > 0.0f ? std::fmod(_time, length) : std::min(_time, length);
    Transform* transform = GetTransform();
    if (AnimatesScale(&clip))
    {
        // Empty curves give 1 and so drop out of the product. A rest x of 2 with Scale 1.5 and
        // ScaleX 0.5 gives 1.5.
        const float s = clip.Scale.Evaluate(t, 1.0f);
        transform->SetLocalScale({_restScale.x * s * clip.ScaleX.Evaluate(t, 1.0f),
                                  _restScale.y * s * clip.ScaleY.Evaluate(t, 1.0f), _restScale.z});
    }
    if (!clip.Rotation.Empty())
    {
        transform->SetLocalRotation(_restRotation + clip.Rotation.Evaluate(t));
    }
    if (AnimatesOffset(&clip))
    {
        transform->SetLocalPosition({_restPosition.x + clip.OffsetX.Evaluate(t),
                                     _restPosition.y + clip.OffsetY.Evaluate(t), _restPosition.z});
    }
    if (!clip.Alpha.Empty())
    {
        transform->SetLocalAlpha(clip.Alpha.Evaluate(t, 1.0f));
    }
}

} // namespace Engine
