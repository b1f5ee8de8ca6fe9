/*
 * Builds the tables that animators play from, turning state and parameter names into list indexes
 * as each piece is added. Entries are only appended, so those indexes stay valid. States must
 * therefore come before the transitions that name them, and parameters before the conditions that
 * test them. Mistakes are logged and building goes on.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"

namespace engine {

// The reference returned holds only until the next AddState, which may move the list. For a
// repeated name it is the first state, and the new clip and speed are ignored.
AnimatorState& AnimatorController::AddState(const std::string& name, AnimationClipPtr clip, float speed) {
    if (int existing = FindState(name); existing >= 0) {
        Log::Error("Animator controller: state " + name + " defined twice; the first one stays");
        return states_[static_cast<std::size_t>(existing)];
    }
    if (!clip) {
        auto empty = std::make_shared<AnimationClip>();
        empty->name = name;
        clip = empty;
    }
    states_.push_back({name, std::move(clip), speed});
    // Only the first state added sets this; defaultState can change it later.
    if (defaultState_ < 0) defaultState_ = 0;
    return states_.back();
}

// An unknown name leaves the earlier default in place.
void AnimatorController::defaultState(const std::string& name) {
    int index = FindState(name);
    if (index < 0) Log::Error("Animator controller: no state " + name + " to be the default");
    else defaultState_ = index;
}

void AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (FindParameter(parameter.name) >= 0) {
        Log::Error("Animator controller: parameter " + parameter.name + " defined twice; the first one stays");
        return;
    }
    parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddBool(const std::string& name, bool initial) {
    AddParameter({name, AnimatorParameterType::Bool, 0.0f, 0, initial});
}
void AnimatorController::AddFloat(const std::string& name, float initial) {
    AddParameter({name, AnimatorParameterType::Float, initial, 0, false});
}
void AnimatorController::AddInt(const std::string& name, int initial) {
    AddParameter({name, AnimatorParameterType::Int, 0.0f, initial, false});
}
// Starts unset and uses the bool field of the parameter.
void AnimatorController::AddTrigger(const std::string& name) {
    AddParameter({name, AnimatorParameterType::Trigger, 0.0f, 0, false});
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    int source = FindState(from);
    if (source < 0) {
        Log::Error("Animator controller: transition from unknown state " + from + " dropped");
        // Index -1 makes every later call on the builder do nothing, so a chain of conditions
        // needs no check by the caller.
        return TransitionBuilder(*this, -1);
    }
    return AddTransitionBetween(source, to, from);
}

// A source of -1 is what Animator reads as any state; the text serves only the error message.
AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(const std::string& to) {
    return AddTransitionBetween(-1, to, "any state");
}

AnimatorController::TransitionBuilder AnimatorController::AddTransitionBetween(int from, const std::string& to,
                                                                              const std::string& what) {
    int target = FindState(to);
    if (target < 0) {
        Log::Error("Animator controller: transition from " + what + " to unknown state " + to + " dropped");
        return TransitionBuilder(*this, -1);
    }
    // The place in this list decides which transition wins when several are ready. With neither a
    // condition nor an exit time added, it is taken at the first check.
    transitions_.push_back({from, target, {}, false, 1.0f});
    // The builder keeps an index, not a pointer, since adding transitions may move the list.
    return TransitionBuilder(*this, static_cast<int>(transitions_.size()) - 1);
}

void AnimatorController::AddCondition(int transition, const std::string& parameter, AnimatorConditionMode mode,
                                      float threshold) {
    if (transition < 0) return;
    int index = FindParameter(parameter);
    if (index < 0) Log::Error("Animator controller: condition on unknown parameter " + parameter + " never holds");
    // Stored even with index -1: leaving the condition out would let the transition go ahead
    // without it.
    transitions_[static_cast<std::size_t>(transition)].conditions.push_back({index, mode, threshold});
}

// Exact match by linear search, giving -1 when there is none.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Further calls in a chain add conditions, and all of them must hold.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(const std::string& parameter) {
    owner_.AddCondition(index_, parameter, AnimatorConditionMode::If, 0.0f);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::WhenNot(const std::string& parameter) {
    owner_.AddCondition(index_, parameter, AnimatorConditionMode::IfNot, 0.0f);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(const std::string& parameter,
                                                                                   AnimatorConditionMode mode,
                                                                                   float threshold) {
    owner_.AddCondition(index_, parameter, mode, threshold);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::AtExitTime(float normalizedTime) {
    if (index_ < 0) return *this;
    auto& t = owner_.transitions_[static_cast<std::size_t>(index_)];
    t.hasExitTime = true;
    // Values above 1 are kept and count total play time: 1.5 on a 2 s clip is due after 3 s.
    t.exitTime = normalizedTime < 0.0f ? 0.0f : normalizedTime;
    return *this;
}

}  // namespace engine
