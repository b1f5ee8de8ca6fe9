#pragma once

// The skill upgrade screen and the currency boards of the menu, built in code, on the player's
// left: the eleven skill items with their level marks and the preview panel; the trades (skill
// reset, portal cores, Shards packs) with their confirmation boards, the base repair and the
// supply box's upgrades. Every button the gaze selects has a collider and a DisplayInfoText.
class MenuSkillBoards {
public:
    // Where the boards hang: degrees of turn from straight ahead (left is negative) and metres away.
    static constexpr float kSkillBoardAngle = -80.0f;
    static constexpr float kTradeBoardAngle = -136.0f;
    static constexpr float kBoardDistance = 4.3f;
    // Free base repair: one hit point every this many seconds (what the countdown counts).
    static constexpr float kRepairSecondsPerPoint = 5.0f;

    static void Build();
};
