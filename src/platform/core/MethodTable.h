#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Behaviour;

// A method a behaviour class offers by name: a plain call or a routine to start.
struct BoundMethod {
    std::string name;
    std::function<void(Behaviour&)> call;        // empty for a routine
    std::function<Routine(Behaviour&)> routine;  // empty for a plain call
    bool isRoutine() const { return static_cast<bool>(routine); }
};

// One name bound to a member of T, as MethodTable::Of takes it.
template <class T>
struct MethodBinding {
    MethodBinding(const char* bindingName, void (T::*member)()) : name(bindingName), call(member) {}
    MethodBinding(const char* bindingName, Routine (T::*member)()) : name(bindingName), routine(member) {}
    const char* name;
    void (T::*call)() = nullptr;
    Routine (T::*routine)() = nullptr;
};

// The by-name methods of one behaviour class, made once for the class:
//     const MethodTable& Foo::methods() const {
//         static const MethodTable table = MethodTable::Of<Foo>({{"Fire", &Foo::Fire}});
//         return table;
//     }
// A derived class passes its base's table as `base`, and finds the base's names too.
class MethodTable {
public:
    MethodTable() = default;

    template <class T>
    static MethodTable Of(std::initializer_list<MethodBinding<T>> bindings, const MethodTable* base = nullptr);

    // Null when neither this class nor its bases offer the name.
    const BoundMethod* Find(const std::string& name) const;
    int size() const { return static_cast<int>(methods_.size()); }

private:
    void Add(BoundMethod method);

    std::vector<BoundMethod> methods_;
    const MethodTable* base_ = nullptr;
};

template <class T>
MethodTable MethodTable::Of(std::initializer_list<MethodBinding<T>> bindings, const MethodTable* base) {
    MethodTable table;
    table.base_ = base;
    for (const MethodBinding<T>& b : bindings) {
        BoundMethod method;
        method.name = b.name;
        // The table is only ever asked for by a T (its methods() returns it), so the cast holds.
        if (auto member = b.call) method.call = [member](Behaviour& self) { (static_cast<T&>(self).*member)(); };
        if (auto member = b.routine)
            method.routine = [member](Behaviour& self) { return (static_cast<T&>(self).*member)(); };
        table.Add(std::move(method));
    }
    return table;
}

}  // namespace engine
