#pragma once

#include <type_traits>

namespace engine {

class Behaviour;

// The per-frame calls a behaviour class may define. The frame calls a behaviour only in
// the phases its class defines, so parts that only hold state or answer events cost nothing.
enum class FramePhase { FixedUpdate = 0, Update = 1, LateUpdate = 2 };
inline constexpr int kFramePhaseCount = 3;
using FramePhaseSet = unsigned;

constexpr FramePhaseSet PhaseBit(FramePhase phase) { return 1u << static_cast<unsigned>(phase); }

// The phases T defines, seen from the type of &T::Update and the like: still Behaviour's
// empty member when T does not define it. A member this cannot see (private, overloaded)
// counts as defined, so nothing defined is ever skipped.
template <class T>
constexpr FramePhaseSet FramePhasesOf() {
    using Empty = void (Behaviour::*)();
    FramePhaseSet set = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Empty>) set |= PhaseBit(FramePhase::FixedUpdate);
    } else {
        set |= PhaseBit(FramePhase::FixedUpdate);
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), Empty>) set |= PhaseBit(FramePhase::Update);
    } else {
        set |= PhaseBit(FramePhase::Update);
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Empty>) set |= PhaseBit(FramePhase::LateUpdate);
    } else {
        set |= PhaseBit(FramePhase::LateUpdate);
    }
    return set;
}

}  // namespace engine
