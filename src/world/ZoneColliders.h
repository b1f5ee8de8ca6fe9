/*
 * Shared helpers with which the zones record colliders on entry, forget them on exit and get from
 * a collider to the root object that holds the zombie's components.
 */
#pragma once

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
                // Add admits no duplicates, so one erase is enough; returning also avoids using
                // the iterator it invalidated.
                list.erase(it);
                return;
            }
        }
    }
    static engine::GameObject& RootOf(engine::Collider& collider) {
        return collider.gameObject().transform().root()->gameObject();
    }
};
