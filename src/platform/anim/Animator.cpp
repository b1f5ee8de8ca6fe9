/*
 * Plays one state of a shared controller at a time and moves between states as parameters and exit
 * times allow. Update splits each step into segments that end where a pass ends or an exit time
 * falls due. For each segment it tries transitions, moves the clock, then fires the events passed
 * over, and it writes the tracks once at the end. Event calls can change this animator or destroy
 * it, so FireEvents compares generation_, the controller and a handle after each call and tells
 * Update to stop. Values, conditions and transitions refer to parameters and states by index into
 * the controller's lists.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
// Floor for clip lengths, so that dividing by a length, or taking a remainder by it, never meets
// zero.
constexpr float kShortestClip = 1e-4f;
// Slack in seconds for float rounding: a mark this close counts as reached, and a remainder
// smaller than this is dropped.
constexpr float kTimeEpsilon = 1e-6f;
// Bounds the work of one step: state changes plus passes of a looping clip.
constexpr int kMostSegmentsPerStep = 256;
// currentStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;
}  // namespace

void Animator::runtimeAnimatorController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    Rebind();
    eventsUnchecked_ = controller_ != nullptr;
}

// A misspelt event name would otherwise show only when playback reaches it. Checked at the
// first step after the controller is assigned: builders add the receiving behaviours after
// the animator as often as before it.
void Animator::WarnOfUnreceivedEvents() {
    // The flag is set only along with a non-null controller, so controller_ can be read here
    // unchecked.
    eventsUnchecked_ = false;
    for (const AnimatorState& state : controller_->states()) {
        if (!state.clip) continue;
        for (const AnimationEvent& event : state.clip->events) {
            if (gameObject().OffersMethod(event.functionName)) continue;
            Log::Warning("Animation event " + event.functionName + " of state " + state.name + " has no receiver on " +
                         gameObject().name());
        }
    }
}

// Rebuilds values_ in the order of the controller's parameters, so one index serves both lists. A
// controller without states gives index -1, which leaves current() null and Update idle. Entering
// the state also changes generation_, so a rebind made from an event ends the running step.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    EnterState(controller_->defaultStateIndex(), 0.0f);
}

void Animator::OnEnable() {
    Rebind();
    if (AnimatorSystem* system = AnimatorSystem::Current()) system->Register(this);
}

void Animator::OnDisable() {
    if (AnimatorSystem* system = AnimatorSystem::Current()) system->Unregister(this);
}

// The pointer leads into the controller's own list, so it must not be used after controller_ is
// replaced.
const AnimatorState* Animator::current() const {
    if (!controller_ || state_ < 0) return nullptr;
    return &controller_->states()[static_cast<std::size_t>(state_)];
}

float Animator::clipLength() const {
    const AnimatorState* s = current();
    return s == nullptr ? kShortestClip : std::max(s->clip->length, kShortestClip);
}

// Starting at 0 leaves passStart_ set, so events at time 0 fire. Starting further in skips every
// event up to and including that point.
void Animator::EnterState(int index, float localTime) {
    state_ = index;
    passTime_ = localTime;
    totalTime_ = localTime;
    passStart_ = localTime <= 0.0f;
    ++generation_;
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
    int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on " + gameObject().name() + ": no state " + state + " to play");
        return;
    }
    // Only negative infinity, kKeepTime, means that no time was given; other negative times are
    // raised to 0.
    bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    if (keepTime && index == state_) return;
    float fraction = keepTime ? 0.0f : std::max(0.0f, normalizedTime);
    // Set before the length is read, because clipLength measures the current state.
    state_ = index;
    float length = clipLength();
    float local = fraction * length;
    const AnimatorState* s = current();
    EnterState(index, s->clip->loop ? std::fmod(local, length) : local);
    // EnterState stored the wrapped time in both clocks, so the full time is put back. Playing a
    // looping 2 s clip at 2.25 gives local = 4.5: passTime_ becomes 0.5 while totalTime_ stays
    // 4.5, and normalizedTime reports 2.25.
    totalTime_ = local;
}

// Name and type must both match. Otherwise it warns and returns -1, on which setters change
// nothing and getters give false or 0.
int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type, const char* use) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type) {
        Log::Warning(std::string("Animator on ") + gameObject().name() + ": no " + use + " parameter " + name);
        return -1;
    }
    return index;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool, "bool"); i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Bool, "bool");
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Float, "float"); i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Float, "float");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Int, "int"); i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Int, "int");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
// Triggers share the bool slot and stay set until a transition that tests them is taken, or until
// ResetTrigger or Rebind clears them.
void Animator::SetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    const AnimatorState* s = current();
    if (s == nullptr) return {};
    return {s->name, normalizedTime(), s->clip->length, s->speed, s->clip->loop};
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* s = current();
    return s != nullptr ? s->name : kNoState;
}

// Counts whole passes too: 2.5 means halfway through the third pass of a looping clip.
float Animator::normalizedTime() const { return current() != nullptr ? totalTime_ / clipLength() : 0.0f; }

bool Animator::Holds(const AnimatorCondition& c) const {
    // An index of -1 comes from a condition on an unknown parameter and blocks its whole
    // transition.
    if (c.parameter < 0) return false;
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    AnimatorParameterType type = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type;
    float number = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
    switch (c.mode) {
        case AnimatorConditionMode::If: return v.b;
        case AnimatorConditionMode::IfNot: return !v.b;
        case AnimatorConditionMode::Greater: return number > c.threshold;
        case AnimatorConditionMode::Less: return number < c.threshold;
        case AnimatorConditionMode::Equals: return number == c.threshold;
        case AnimatorConditionMode::NotEqual: return number != c.threshold;
    }
    return false;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
    if (!t.hasExitTime) return true;
    float length = clipLength();
    float mark = t.exitTime * length;
    // On a looping clip, marks below 1 are measured within the pass: 0.75 of a 2 s clip is due
    // from 1.5 s on in every pass. Marks of 1 or more need the total time, because passTime_
    // returns to 0 at the end of a pass before transitions are tried again.
    if (current()->clip->loop && t.exitTime < 1.0f) return passTime_ + kTimeEpsilon >= mark;
    return totalTime_ + kTimeEpsilon >= mark;
}

bool Animator::TakeTransition() {
    // List order is priority: the first transition that fits wins, whether it starts from this
    // state or from any state.
    for (const AnimatorTransition& t : controller_->transitions()) {
        // Lets through transitions from the current state, even back to itself, and any-state ones
        // that lead elsewhere.
        if (t.from != state_ && !(t.from < 0 && t.to != state_)) continue;
        if (!ExitTimeReached(t)) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        // Triggers are spent only once the transition is certain, so one that was refused leaves
        // them set for a later try. Every index here is valid, since Holds rejects -1.
        for (const AnimatorCondition& c : t.conditions) {
            if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                values_[static_cast<std::size_t>(c.parameter)].b = false;
        }
        EnterState(t.to, 0.0f);
        return true;
    }
    return false;
}

// Gives the clip seconds to the nearest end of pass or exit mark of the current state. Stopping
// there lets a transition leave on its mark, with the rest of the step going to the next state.
// Any-state transitions set no stop, so their exit times are noticed at the next stop or step.
float Animator::NextStop() const {
    float length = clipLength();
    bool loop = current()->clip->loop;
    // A clip that does not loop has no end to stop at once it is finished, so the whole remainder
    // can pass at once.
    float stop = loop || passTime_ < length ? length - passTime_ : std::numeric_limits<float>::infinity();
    for (const AnimatorTransition& t : controller_->transitions()) {
        if (t.from != state_ || !t.hasExitTime) continue;
        float mark = t.exitTime * length;
        float ahead = loop && t.exitTime < 1.0f ? (passTime_ < mark ? mark - passTime_ : length - passTime_ + mark)
                                                 : mark - totalTime_;
        // Marks already reached are skipped; a stop at zero distance would use up segments without
        // moving the clock.
        if (ahead > kTimeEpsilon) stop = std::min(stop, ahead);
    }
    return stop;
}

void Animator::Update(float deltaTime) {
    if (eventsUnchecked_) WarnOfUnreceivedEvents();
    if (current() == nullptr) return;
    // remaining counts seconds before the state's own speed is applied. With 0.5 s left, a state
    // speed of 2 and a stop 0.4 clip seconds ahead, advance is 0.4 and 0.2 s is used up, leaving
    // 0.3.
    float remaining = std::max(0.0f, deltaTime * speed_);
    for (int segment = 0; segment < kMostSegmentsPerStep; ++segment) {
        // Tried before the time check, so a trigger can act even in a step of zero length. Each
        // change uses up a segment, which ends a ring of transitions that are always ready.
        if (TakeTransition()) continue;
        float rate = current()->speed;
        if (remaining <= 0.0f || rate <= 0.0f) break;
        float advance = std::min(remaining * rate, NextStop());
        float from = passTime_;
        bool withStart = passStart_;
        passStart_ = false;
        passTime_ += advance;
        totalTime_ += advance;
        remaining -= advance / rate;
        if (remaining < kTimeEpsilon) remaining = 0.0f;
        // Returns without touching a member, as the animator may no longer exist.
        if (!FireEvents(from, passTime_, withStart)) return;
        float length = clipLength();
        if (current()->clip->loop && passTime_ + kTimeEpsilon >= length) {
            // The next pass begins at 0 with its start still to fire; events at the clip's very
            // end have just fired.
            passTime_ = 0.0f;
            passStart_ = true;
        }
    }
    ApplyTracks();
}

// Due events fire in time order, ties in list order. The next one is looked up afresh after
// each call, so nothing is gathered (no allocation) and an event never outlives its list.
bool Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimationClipPtr clip = current()->clip;  // the clip outlives a controller swap in an event
    if (clip->events.empty()) return true;
    // Holding the old controller keeps its address from being reused, so the comparison below
    // cannot mistake a new one for it.
    AnimatorControllerPtr keep = controller_;
    Handle<Animator> self(this);
    int generation = generation_;
    const float length = clipLength();
    auto due = [&](const AnimationEvent& e) {
        // The start is normally left out and the end included, so an event on a stop fires once:
        // at 0.5 it fires in the segment 0 to 0.5 and not in 0.5 to 1.
        bool after = includeFrom ? e.time + kTimeEpsilon >= from : e.time > from + kTimeEpsilon;
        // The limit at the clip's length matters when a clip that does not loop runs on past its
        // end.
        return after && e.time <= to + kTimeEpsilon && e.time <= length + kTimeEpsilon;
    };
    const std::vector<AnimationEvent>& events = clip->events;
    std::size_t last = events.size();  // the one fired last; none yet
    while (true) {
        std::size_t next = events.size();
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (!due(events[i])) continue;
            // Passes over what has already fired in this segment, including earlier entries at the
            // same time.
            if (last != events.size() && !FiresAfter(events, i, last)) continue;
            if (next == events.size() || FiresAfter(events, next, i)) next = i;
        }
        if (next == events.size()) return true;
        CallEvent(events[next].functionName);
        // An event may stop, replace or destroy the animation; the step ends there.
        if (self.IsNull() || !isActiveAndEnabled() || generation != generation_ || controller_ != keep) return false;
        last = next;
    }
}

// Whether event a comes after event b in firing order.
bool Animator::FiresAfter(const std::vector<AnimationEvent>& events, std::size_t a, std::size_t b) {
    if (events[a].time != events[b].time) return events[a].time > events[b].time;
    return a > b;
}

void Animator::CallEvent(const std::string& method) {
    if (!gameObject().CallOnBehaviours(method))
        Log::Warning("Animation event " + method + " has no receiver on " + gameObject().name());
}

void Animator::ApplyTracks() {
    const AnimatorState* s = current();
    // A state without tracks leaves the transforms as they stand.
    if (s == nullptr || s->clip->tracks.empty()) return;
    // A finished clip that does not loop holds its last pose while passTime_ runs on.
    float time = s->clip->loop ? passTime_ : std::min(passTime_, s->clip->length);
    for (const TransformTrack& track : s->clip->tracks) {
        // Paths are looked up in each step, so a missing child is skipped and is driven once it
        // appears.
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        if (target == nullptr) continue;
        Vector3 value = track.Evaluate(time);
        switch (track.property) {
            case TransformTrack::Property::LocalPosition: target->localPosition(value); break;
            case TransformTrack::Property::LocalEulerAngles: target->localEulerAngles(value); break;
            case TransformTrack::Property::LocalScale: target->localScale(value); break;
        }
    }
}

}  // namespace engine
