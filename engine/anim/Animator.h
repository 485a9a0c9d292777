#pragma once

// Animator: plays an AnimatorController on its object. Parameters are integers and triggers,
// named or by hashed id (StringToHash). Speed scales playback; Stop freezes it where it is
// (Play resumes or jumps to a state). Each Update: advance the state's time, raise the
// animation events passed, take a transition if one is due, and pose the object (its local
// scale, rotation, position offset and alpha relative to the rest pose taken when the animator
// awoke).

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "tools/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Animator : public Component
{
public:
    Animator() = default;
    Animator(const Animator& other);

    static std::int32_t StringToHash(const std::string& name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    float Speed = 1.0f;

    // Unknown parameters are logged once per name and ignored (GetInteger answers 0).
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t id, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(std::int32_t id) const;
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t id);

    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    // Resumes; with a state name, enters that state from its start.
    void Play();
    void Play(const std::string& state);

    const AnimatorState* CurrentState() const;
    bool IsInState(const std::string& name) const;
    // Time in the state divided by the clip's length.
    float NormalizedTime() const;

    // Calls callback when a clip event of that name is passed.
    void BindEvent(const std::string& name, Vantrel::Tools::Callback<> callback);
    // Raised with every event name passed (after the bound callbacks).
    Vantrel::Tools::Event<std::string> OnAnimationEvent;

    // The rest pose is taken when the animator awakes; call after moving the object's rest.
    void CaptureRestPose();
    // Starts over as if new: parameters at their defaults, the object back in its rest pose,
    // playing, the default state entered at the next Update (a pooled object that is reused).
    void Rebind();

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    void Enter(int state);
    void ChangeState(int state);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void ApplyPose();
    int Find(std::int32_t hash) const;
    void Unknown(std::int32_t hash) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _values;
    int _state = -1;
    float _time = 0.0f;
    bool _playing = true;
    Vector3 _restPosition{};
    Vector3 _restScale = Vector3::One();
    float _restRotation = 0.0f;
    float _restAlpha = 1.0f;
    std::vector<std::pair<std::int32_t, Vantrel::Tools::Callback<>>> _bindings;
    mutable std::vector<std::int32_t> _reportedUnknown;
};

} // namespace Engine
