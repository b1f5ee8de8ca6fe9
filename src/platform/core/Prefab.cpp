/*
 * Maps names to builders and turns a prefab into an object tree in two steps. Build looks the name
 * up and runs the builder between BeginStaging and EndStaging; Place then hands the finished tree
 * to the runtime. The Instantiate overloads set parent and pose between the two, so the tree is
 * placed with these already in effect.
 */
#include "platform/core/Prefab.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeAccess.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
std::map<std::string, Prefab::Builder>& Registry() {
    // Created on first use, so builders may register during static initialization of other source
    // files.
    static std::map<std::string, Prefab::Builder> registry;
    return registry;
}

GameObject* Build(const Prefab& prefab) {
    auto it = Registry().find(prefab.name());
    if (it == Registry().end()) {
        Log::Error("Cannot instantiate unknown prefab '" + prefab.name() + "'");
        return nullptr;
    }
    RuntimeAccess runtime = RuntimeAccess::Current();
    runtime.BeginStaging();
    GameObject* root = it->second();
    runtime.EndStaging();
    return root;
}

GameObject* Place(GameObject* root) {
    RuntimeAccess runtime = RuntimeAccess::Current();
    // If staging is still on, the tree is returned without being placed.
    if (root != nullptr && !runtime.staging()) runtime.PlaceTree(root);
    return root;
}
}  // namespace

bool Prefab::valid() const { return !name_.empty() && IsRegistered(name_); }

// Registering a name again replaces its earlier builder.
void Prefab::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

std::vector<std::string> Prefab::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

bool Prefab::IsRegistered(const std::string& name) { return Registry().count(name) != 0; }

GameObject* Instantiate(const Prefab& prefab) { return Place(Build(prefab)); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = Build(prefab);
    if (root != nullptr && parent != nullptr) root->transform().SetParent(parent, false);
    return Place(root);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* root = Build(prefab);
    if (root == nullptr) return nullptr;
    if (parent != nullptr) root->transform().SetParent(parent, false);
    // The pose is set after the parent, so the parent change cannot disturb it.
    root->transform().position(position);
    root->transform().rotation(rotation);
    return Place(root);
}

}  // namespace engine
