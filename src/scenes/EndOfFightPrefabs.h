#pragma once

namespace engine {
class GameObject;
}

// The pieces that end a fight, each built into the current scene where the fight scene puts it:
// the zones, the frontline base, the Lazy Mode end line, and the end panels with their rising
// score boards. Sizes are in metres; each returns its root object.
class EndOfFightPrefabs {
public:
    static constexpr float kZoneWidth = 30.0f;
    static constexpr float kZoneHeight = 6.0f;
    static constexpr float kBaseRadius = 5.0f;
    // The Lazy zone reaches this far back from its front edge. Pushed all the way back (its front
    // at z 0, where it stops) its back edge lies on the end line, well short of the player.
    static constexpr float kLazyZoneDepth = 20.0f;
    static constexpr float kBoardDepth = 4.0f;  // below the player's feet, before it rises
    static constexpr float kBoardAhead = 4.0f;

    // The mission zone: a translucent wall of light across the field.
    static engine::GameObject* AddMissionZone();
    // The mission's frontline base: a sandbag ring with a bunker and its hit point bar; its rescue
    // countdown dial stays hidden, since nothing starts the countdown.
    static engine::GameObject* AddFrontlineBase();
    // Lazy Mode's zone: a glowing band on the ground with a low wall of light along its front
    // edge, which the zombies push back.
    static engine::GameObject* AddLazyZone();
    // Lazy Mode's end line across the field, with its warning sound and the "EndGameLMCanvas" object.
    static engine::GameObject* AddLazyEndLine();
    // The missions' and HardCore's end panel on the fight HUD's damage panel, with its score board.
    static engine::GameObject* AddSinglePlayerPanel();
    // Lazy Mode's fading end panel, with its score board.
    static engine::GameObject* AddLazyPanel();
    // The scene's end panel answers the gaze: its sheet hangs where the player looked when it
    // showed, and its Menu and Board buttons carry the lines the gaze shows.
    static void HoldSheetForTheGaze();
};
