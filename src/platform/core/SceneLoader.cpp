/*
 * Holds at most one pending scene load and a list of scene callbacks. Request checks the name
 * against the registry before filling the pending slot, and TakeDue later hands that load to the
 * caller and frees the slot. The caller then does the loading and reports it through the notify
 * methods.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"

namespace engine {

std::shared_ptr<AsyncOperation> SceneLoader::Request(const std::string& name, bool async, std::int64_t frame) {
    auto operation = async ? std::make_shared<AsyncOperation>() : nullptr;
    if (!SceneRegistry::Has(name)) {
        Log::Error("Cannot load scene '" + name + "': no scene has that name");
        // Nothing will be loaded, so the operation finishes here; a caller polling isDone would
        // otherwise wait forever.
        if (operation) operation->isDone = true;
        return operation;
    }
    if (pending_.active) {
        // The first request wins: a double press must not load twice.
        Log::Info("Scene " + name + " not loaded: " + pending_.name + " is already loading");
        if (async && pending_.operation) return pending_.operation;
        return operation;
    }
    if (operation) operation->progress = 0.9f;
    pending_ = {name, operation, frame, true};
    return operation;
}

SceneLoader::PendingLoad SceneLoader::TakeDue(std::int64_t frame) {
    if (!pending_.active) return {};
    // An asynchronous load asked for in frame 10 is held back at 10 and taken at 11; a synchronous
    // one has no operation and is due at 10.
    if (pending_.operation && frame <= pending_.requestedFrame) return {};
    PendingLoad due = std::move(pending_);
    // Moving from the slot leaves its active flag true, so without this reset every later request
    // would be refused.
    pending_ = {};
    return due;
}

int SceneLoader::AddCallback(bool onLoad, SceneManager::SceneCallback callback) {
    // Ids count up from 1 and are not reused after a removal.
    callbacks_.push_back({++nextCallbackId_, onLoad, std::move(callback)});
    return nextCallbackId_;
}

void SceneLoader::RemoveCallback(int id) {
    std::erase_if(callbacks_, [id](const Callback& c) { return c.id == id; });
}

void SceneLoader::Notify(bool onLoad, const std::string& sceneName) const {
    // A callback may add or remove callbacks: those in place now run, unless removed meanwhile.
    std::vector<int> ids;
    for (const Callback& c : callbacks_)
        if (c.onLoad == onLoad) ids.push_back(c.id);
    for (int id : ids) {
        auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [id](const Callback& c) { return c.id == id; });
        if (it == callbacks_.end()) continue;
        auto fn = it->fn;  // a copy: the callback may remove itself
        fn(sceneName);
    }
}

}  // namespace engine
