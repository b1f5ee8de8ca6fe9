/*
 * Polls three keys each frame and plays a different end of the fight for each. The helpers look
 * their targets up at every press, and a panel, health display or board that the scene lacks is
 * skipped.
 */
#include "scenes/EndRangeKeys.h"

#include "combat/DisplayPlayerHealth.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/EndGameScore_SinglePlayer.h"
#include "world/ScoringManager.h"

namespace {

void EndAsDeath() {
    if (DisplayScore_SinglePlayer* panel = DisplayScore_SinglePlayer::Instance.get()) panel->DisplayScore(false);
    if (DisplayPlayerHealth* health = DisplayPlayerHealth::Instance.get()) health->OnDieEffect();
}

void EndAtTheLazyLine() {
    // The flag is static, so it is set even when the scene has no Lazy panel.
    ScoringManager::endgame = true;
    if (DisplayScore_LazyMode* panel = DisplayScore_LazyMode::Instance.get()) panel->deadEffectStart = true;
}

// The Lazy board rises to the same place; its panel's Board button raises it.
void RaiseMissionBoard() {
    if (auto* board = engine::FindObjectOfType<EndGameScore_SinglePlayer>()) {
        // The board gets its scores before it starts to rise.
        board->DisplayScore();
        board->BringItUp();
    }
}

}  // namespace

void EndRangeKeys::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) EndAsDeath();
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) EndAtTheLazyLine();
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) RaiseMissionBoard();
}
