#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The pause of a scene: by the time scale, with the pause menu, on focus loss; also quits,
// returns to the menu and re-centres the head tracking.
class GamePause_Script : public engine::Behaviour {
public:
    static constexpr int kMenuParts = 4;
    static constexpr float kRecentreDelay = 0.5f;

    // Nothing in the game reads these two.
    static inline bool gamePaused = false;
    static inline std::string sceneName;

    // Its first four children are the pause menu's parts.
    engine::Handle<engine::GameObject> pauseMenuUI;
    std::string activeScene;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

    void PauseGame();
    void ResumeGame();
    void Quit();
    void GoToMenu();
    void InvokeROtation();

    static void ResetStaticState() {
        gamePaused = false;
        sceneName.clear();
    }

private:
    // Hides the gaze pointer, stops the gaze selection and deactivates the object with `tag`.
    static void QuietMenuControls(const char* tag);
    void ShowMenuPart(int index, bool show);

    // The time scale in force when focus was lost; negative while no focus pause is running.
    float timeScaleBeforeFocusPause_ = -1.0f;
};
