#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A named builder of an object tree; fields that hold "a prefab" hold one of these.
class Prefab {
public:
    using Builder = std::function<GameObject*()>;

    Prefab() = default;
    explicit Prefab(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool valid() const;
    explicit operator bool() const { return valid(); }

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Every registered name, in order.
    static std::vector<std::string> Names();

private:
    std::string name_;
};

// Runs the prefab's builder and places the new tree in the scene; null for an unknown prefab.
GameObject* Instantiate(const Prefab& prefab);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
