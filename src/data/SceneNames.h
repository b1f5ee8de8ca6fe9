#pragma once

// The game's scenes by name, for whoever loads them and for the builders that make them.
class SceneNames {
public:
    static constexpr const char* kStartUp = "_Scene00";  // the first scene: sign-in
    static constexpr const char* kData = "_Scene01";     // waits for the player record
    static constexpr const char* kMenu = "_Scene02";
    static constexpr const char* kLazyMode = "_Scene03";
    static constexpr const char* kSinglePlayer = "_Scene04";
    static constexpr const char* kHardCore = "_Scene05";
    // Development scenes, reached only with --scene: every kind of zombie standing in a row, lit,
    // for a look at them; the stand-alone recoil shooter's range; the bow's range; every skill,
    // prop and pick-up laid out to look at and try.
    static constexpr const char* kZombieKinds = "ZombieKinds";
    static constexpr const char* kRecoilRange = "RecoilRange";
    static constexpr const char* kBowRange = "BowRange";
    static constexpr const char* kSkillRange = "SkillRange";
    // The three modes' spawners around the player on one field.
    static constexpr const char* kSpawnRange = "SpawnRange";
    // The pieces that end a fight laid out before the player, with keys that show the end panels.
    static constexpr const char* kEndRange = "EndRange";
    // One generated field per seed, seen from above the start.
    static constexpr const char* kFieldRange = "FieldRange";
    // The developer tools side by side: the head-shot key, the colour-grid picture grabber, the
    // mesh colouring and read-out tools, the slider read-out, the number table and the test mover.
    static constexpr const char* kDevTools = "DevTools";
    // The mission's portal, its tiles, the dynamite socket and the dynamite before the player.
    static constexpr const char* kPortalRange = "PortalRange";
};
