#include "world/DisplayScore_SinglePlayer.h"

#include "platform/core/GameObject.h"

void DisplayScore_SinglePlayer::Awake() { Instance = this; }

void DisplayScore_SinglePlayer::Start() {
    if (score) score->SetActive(false);
}

void DisplayScore_SinglePlayer::DisplayScore(bool victoryOrNot) {
    ++timesShown;
    shownAsVictory = victoryOrNot;
}
