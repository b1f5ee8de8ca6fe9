/*
 * Pairs a raw pointer with the target's shared life flag and checks that flag on each read. The
 * handle co-owns the flag, not the target, so the check still works after the target's memory is
 * gone. Copies share the same flag.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Lifeline.h"

namespace engine {

// A reference to an object or component that reads as null once it is destroyed.
// Keep these across frames, never raw pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->lifeline() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : target_(other.get()), life_(target_ ? other.lifelineShared() : nullptr) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsNull() const { return get() == nullptr; }
    void Reset() { target_ = nullptr; life_.reset(); }

    const std::shared_ptr<Lifeline>& lifelineShared() const { return life_; }

    // Handles to two different destroyed objects compare equal, since both read null.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    // Declared before life_, because the converting constructor sets target_ first and then takes
    // the flag only if the source was alive.
    T* target_ = nullptr;
    std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
