/*
 * Shows a fight's results and lifts the board to the player. Start must run before DisplayScore,
 * since the earnings are the difference from the balance it records. BringItUp starts a coroutine
 * that moves the board once a frame until StillRising turns false, while Update asks the derived
 * class whether the fight is over.
 */
#include "world/RisingScoreBoard.h"

#include <string>

#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "world/FightCounterLines.h"

const engine::MethodTable& RisingScoreBoard::methods() const {
    static const auto table = engine::MethodTable::Of<RisingScoreBoard>({
        {"DisplayScore", &RisingScoreBoard::DisplayScore},
        {"BringItUp", &RisingScoreBoard::BringItUp},
    });
    return table;
}

void RisingScoreBoard::Start() {
    // A balance of 500 here and 620 at display time prints 120.
    currentZollars = Player_Data::Zollar();
    player = engine::GameObject::FindWithTag(ThePlayerGameObject::kTag);
    weapons = engine::GameObject::FindWithTag("PlayerWeaponChanger");
}

void RisingScoreBoard::Update() {
    if (FightIsOver()) Utility_MasterClass::spawnEnemies = false;
}

void RisingScoreBoard::DisplayScore() {
    FightCounterLines::Write(zollars, std::to_string(Player_Data::Zollar() - currentZollars));
    FightCounterLines::Write(headShots, std::to_string(Player_Data::_inLevelHeadshots));
    FightCounterLines::Write(kills, std::to_string(Player_Data::_inLevelKills));
    FightCounterLines::Write(headStreak, std::to_string(Player_Data::_inLevelLMHeadStreak));
}

void RisingScoreBoard::BringItUp() {
    // The routine clears this flag when it ends, so the board can be raised again afterwards.
    if (rising_) return;
    rising_ = true;
    StartCoroutine(RiseToThePlayer());
}

bool RisingScoreBoard::StillRising() const {
    if (!player) return false;
    // With the player at y = 1.8 the board stops on the first frame it is at 0.8 or higher.
    return transform().position().y < player->transform().position().y - kBelowTheEyes;
}

engine::Routine RisingScoreBoard::RiseToThePlayer() {
    if (!player && !warnedNoPlayer_) {
        warnedNoPlayer_ = true;
        engine::Log::Warning("The score board finds no player to rise to");
    }
    while (StillRising()) {
        transform().Translate(transform().up() * (speed * engine::Time::deltaTime()), engine::Space::World);
        co_await engine::NextFrame{};
    }
    rising_ = false;
}
