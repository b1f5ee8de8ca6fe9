/*
 * Stops and restarts the scene through the global time scale and shows or hides the children of
 * pauseMenuUI to match. Start notes the scene name, which later decides what PauseGame shows, and
 * ends in ResumeGame so that the scene begins running with its menu closed. Losing focus pauses
 * too, but regaining it resumes only once Utility_MasterClass::gameOver is set. Resuming also
 * re-centres the avatar's rig.
 */
#include "combat/GamePause_Script.h"

#include "combat/CameraVRLook.h"
#include "combat/MenuRaycasterSelect.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"

const engine::MethodTable& GamePause_Script::methods() const {
    static const auto table = engine::MethodTable::Of<GamePause_Script>({
        {"PauseGame", &GamePause_Script::PauseGame},
        {"ResumeGame", &GamePause_Script::ResumeGame},
        {"Quit", &GamePause_Script::Quit},
        {"GoToMenu", &GamePause_Script::GoToMenu},
        {"InvokeROtation", &GamePause_Script::InvokeROtation},
    });
    return table;
}

void GamePause_Script::Start() {
    activeScene = engine::SceneManager::activeSceneName();
    sceneName = activeScene;
    if (activeScene == SceneNames::kLazyMode) {
        QuietMenuControls("LeftJoystick");
    } else if (activeScene == SceneNames::kSinglePlayer || activeScene == SceneNames::kHardCore) {
        QuietMenuControls("Potato");
    }
    // The string matches the entry in methods(), odd capitals included; change the two together.
    Invoke("InvokeROtation", kRecentreDelay);
    ResumeGame();
}

// Each of them may be missing from a scene (the gaze pointer lives in the menu): skipped.
void GamePause_Script::QuietMenuControls(const char* tag) {
    if (engine::GameObject* pointer = engine::GameObject::FindWithTag(MenuRaycasterSelect::kPointerTag))
        pointer->SetActive(false);
    if (auto* gaze = engine::FindObjectOfType<MenuRaycasterSelect>(true)) gaze->scriptRun = false;
    if (engine::GameObject* object = engine::GameObject::FindWithTag(tag)) object->SetActive(false);
}

void GamePause_Script::ResumeGame() {
    gamePaused = false;
    // Drops a scale saved by a focus loss, so the next loss saves a fresh one.
    timeScaleBeforeFocusPause_ = -1.0f;
    engine::Time::timeScale(1.0f);
    for (int i = 0; i < kMenuParts; ++i) ShowMenuPart(i, false);
    CameraVRLook::RecentreAvatarRig();
}

void GamePause_Script::PauseGame() {
    gamePaused = true;
    engine::Time::timeScale(0.0f);
    // The menu scene keeps part 2 hidden; the three scenes named below show all four parts. In any
    // other scene time still stops, but no part is touched.
    if (activeScene == SceneNames::kMenu) {
        ShowMenuPart(0, true);
        ShowMenuPart(1, true);
        ShowMenuPart(2, false);
        ShowMenuPart(3, true);
    } else if (activeScene == SceneNames::kLazyMode || activeScene == SceneNames::kSinglePlayer ||
               activeScene == SceneNames::kHardCore) {
        for (int i = 0; i < kMenuParts; ++i) ShowMenuPart(i, true);
    }
}

void GamePause_Script::ShowMenuPart(int index, bool show) {
    engine::GameObject* menu = pauseMenuUI.get();
    // A menu with fewer than four children is accepted: the absent parts are skipped.
    if (menu == nullptr || index >= menu->childCount()) return;
    menu->child(index)->SetActive(show);
}

void GamePause_Script::OnApplicationFocus(bool focus) {
    if (!focus) {
        engine::Log::Info("Pause game");
        // Read before PauseGame sets the scale to 0, and only on the first loss: a second one in a
        // row would otherwise store that 0 over, say, 1.
        if (timeScaleBeforeFocusPause_ < 0.0f) timeScaleBeforeFocusPause_ = engine::Time::timeScale();
        PauseGame();
        return;
    }
    // During a running fight the game stays paused until the player resumes from the menu.
    if (!Utility_MasterClass::gameOver) return;
    engine::Log::Info("Invoking resume...");
    // Copied first, because ResumeGame resets the field to -1.
    const float before = timeScaleBeforeFocusPause_;
    ResumeGame();
    // A finished fight may have slowed the world to a standstill; that stays as it was.
    if (before >= 0.0f) engine::Time::timeScale(before);
    timeScaleBeforeFocusPause_ = -1.0f;
}

void GamePause_Script::InvokeROtation() { CameraVRLook::RecentreAvatarRig(); }

void GamePause_Script::Quit() { engine::Application::Quit(); }

void GamePause_Script::GoToMenu() {
    if (auto* manager = engine::FindObjectOfType<Scene_Manager>()) manager->LoadSceneMainMenu();
    else engine::Log::Warning("GoToMenu: this scene has no Scene_Manager");
}
