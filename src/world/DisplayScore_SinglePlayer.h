#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The end panel of missions and HardCore, on the damage panel's object. (Only what the health
// display uses so far; the panel's lines come with the end of a fight.)
class DisplayScore_SinglePlayer : public engine::Behaviour {
public:
    static inline engine::Handle<DisplayScore_SinglePlayer> Instance;

    // The panel's visible part; hidden when the panel starts, shown by the death fade.
    engine::Handle<engine::GameObject> score;
    // How often the panel was shown, and whether last as a victory, until its lines exist.
    int timesShown = 0;
    bool shownAsVictory = false;

    void Awake() override;
    void Start() override;
    void DisplayScore(bool victoryOrNot);

    static void ResetStaticState() { Instance.Reset(); }
};
