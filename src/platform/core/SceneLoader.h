#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"

namespace engine {

// Requested scene loads and the scene callbacks; the runtime does the loading itself.
class SceneLoader {
public:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
        std::int64_t requestedFrame = 0;
        bool active = false;
    };

    // Null for a synchronous load; while one is pending a later request is ignored (an
    // asynchronous one gets the pending load's progress).
    std::shared_ptr<AsyncOperation> Request(const std::string& name, bool async, std::int64_t frame);
    // The load to apply at the end of this frame, taken out; inactive when none is due. An
    // asynchronous load is due on the frame after it was asked for.
    PendingLoad TakeDue(std::int64_t frame);

    int AddCallback(bool onLoad, SceneManager::SceneCallback callback);
    void RemoveCallback(int id);
    void NotifyLoaded(const std::string& sceneName) const { Notify(true, sceneName); }
    void NotifyUnloaded(const std::string& sceneName) const { Notify(false, sceneName); }

private:
    struct Callback {
        int id = 0;
        bool onLoad = false;
        SceneManager::SceneCallback fn;
    };
    void Notify(bool onLoad, const std::string& sceneName) const;

    PendingLoad pending_;
    std::vector<Callback> callbacks_;
    int nextCallbackId_ = 0;
};

}  // namespace engine
