#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

// The list of colliders standing in a zone, each once, in order of entry.
struct ZoneColliders {
    static void Add(std::vector<engine::Handle<engine::Collider>>& list, engine::Collider& collider) {
        for (const auto& entry : list)
            if (entry.get() == &collider) return;
        list.emplace_back(&collider);
    }
    static void Remove(std::vector<engine::Handle<engine::Collider>>& list, engine::Collider& collider) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == &collider) {
                list.erase(it);
                return;
            }
        }
    }
    // Walks the list in order, dropping the colliders that are gone; stops where visit says so.
    template <class Visit>
    static bool Walk(std::vector<engine::Handle<engine::Collider>>& list, Visit visit) {
        for (std::size_t i = 0; i < list.size();) {
            engine::Collider* collider = list[i].get();
            if (!collider) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (visit(*collider)) return true;
            ++i;
        }
        return false;
    }
    static engine::GameObject& RootOf(engine::Collider& collider) {
        return collider.gameObject().transform().root()->gameObject();
    }
};
