#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1.0f;
};

// A change of state when every condition holds (and, with an exit time, once the state has
// played that fraction of its clip; a looping state with an exit time below 1 may leave at
// that fraction of any pass). A trigger used by a condition is spent when it is taken.
struct AnimatorTransition {
    int from = -1;  // -1: from any state (never to itself)
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

// The state machine of one kind of animated object, written in code:
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState("Idle", idleClip);            // the first state is the default one
//   c->AddState("Reload", reloadClip);
//   c->AddTrigger("Fire");
//   c->AddTransition("Idle", "Reload").When("Fire");
//   c->AddTransition("Reload", "Idle").AtExitTime(1.0f);
// Shared by every animator of that kind; animators keep their own parameter values.
class AnimatorController {
public:
    // Builds a transition in place.
    class TransitionBuilder {
    public:
        TransitionBuilder(AnimatorController& owner, int index) : owner_(owner), index_(index) {}
        // Bool true / trigger set.
        TransitionBuilder& When(const std::string& parameter);
        TransitionBuilder& WhenNot(const std::string& parameter);
        TransitionBuilder& When(const std::string& parameter, AnimatorConditionMode mode, float threshold);
        TransitionBuilder& AtExitTime(float normalizedTime);

    private:
        AnimatorController& owner_;
        int index_;
    };

    AnimatorState& AddState(const std::string& name, AnimationClipPtr clip, float speed = 1.0f);
    void defaultState(const std::string& name);
    void AddParameter(AnimatorParameter parameter);
    void AddBool(const std::string& name, bool initial = false);
    void AddFloat(const std::string& name, float initial = 0.0f);
    void AddInt(const std::string& name, int initial = 0);
    void AddTrigger(const std::string& name);
    // States must exist first; an unknown one is an error and the transition is dropped.
    TransitionBuilder AddTransition(const std::string& from, const std::string& to);
    TransitionBuilder AddAnyStateTransition(const std::string& to);

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    int defaultStateIndex() const { return defaultState_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    TransitionBuilder AddTransitionBetween(int from, const std::string& to, const std::string& what);
    void AddCondition(int transition, const std::string& parameter, AnimatorConditionMode mode, float threshold);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
