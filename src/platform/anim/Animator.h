#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

namespace engine {

// Plays an AnimatorController on its object. Stepped by the animation subsystem after
// Update, routines and delayed calls, by game time (so the pause stops it) unless
// unscaledTime is set. Events call the method of that name on every behaviour of the object;
// a name no behaviour has is a warning at the first step after the controller is assigned
// (naming the state, the event and the object) and each time the event fires. Enabling the
// object again starts over from the default state with the default parameters.
class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
    void runtimeAnimatorController(AnimatorControllerPtr controller);

    float speed() const { return speed_; }
    // Negative speeds are taken as 0.
    void speed(float value) { speed_ = value < 0.0f ? 0.0f : value; }
    bool unscaledTime = false;

    // Jumps to the state. Without a time, a state that is already playing plays on and any
    // other starts from its beginning; with a normalised time it (re)starts there.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Empty without a controller.
    const std::string& currentStateName() const;
    float normalizedTime() const;

    // One step of deltaTime seconds (what the animation subsystem does each frame).
    void Update(float deltaTime);
    // Back to the default state and parameters.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    const AnimatorState* current() const;
    float clipLength() const;
    int ParameterIndex(const std::string& name, AnimatorParameterType type, const char* use) const;
    bool Holds(const AnimatorCondition& c) const;
    bool ExitTimeReached(const AnimatorTransition& t) const;
    bool TakeTransition();
    void EnterState(int index, float localTime);
    float NextStop() const;
    bool FireEvents(float from, float to, bool includeFrom);
    static bool FiresAfter(const std::vector<AnimationEvent>& events, std::size_t a, std::size_t b);
    void CallEvent(const std::string& method);
    void WarnOfUnreceivedEvents();
    void ApplyTracks();

    AnimatorControllerPtr controller_;
    std::vector<Value> values_;
    float speed_ = 1.0f;
    int state_ = -1;
    float passTime_ = 0.0f;   // seconds into the current pass
    float totalTime_ = 0.0f;  // seconds since the state was entered
    bool passStart_ = true;   // events at 0 of this pass are still to come
    int generation_ = 0;      // changes whenever the state is replaced
    bool eventsUnchecked_ = false;  // a controller was assigned since the last step
};

}  // namespace engine
