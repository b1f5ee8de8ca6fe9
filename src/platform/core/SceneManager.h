#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

// The progress of an asynchronous scene load.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

// Scenes registered by name with a builder that creates their objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using SceneCallback = std::function<void(const std::string& sceneName)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Replaces the active scene at the end of this frame. While a load is pending,
    // later requests are ignored.
    static void LoadScene(const std::string& name);
    // Replaces the active scene at the end of the next frame; a request while another
    // is pending gives that one's progress.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static std::string activeSceneName();

    // Called after a scene's objects have been destroyed / after a scene has loaded.
    static int AddSceneUnloaded(SceneCallback callback);
    static int AddSceneLoaded(SceneCallback callback);
    static void RemoveCallback(int id);
};

}  // namespace engine
