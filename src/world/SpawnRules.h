#pragma once

#include <array>

// The numbers behind the spawners: start values by tier, gear and special groups by zombie level,
// the level and interval steps. Plain functions, so the tables can be checked on their own.
class SpawnRules {
public:
    enum class Mode { Missions, HardCore };

    // What a mission's spawner takes from the player's tier when it starts.
    struct MissionStart {
        int waveQuota;
        int levelAdded;
        float interval;
        float speedMax;
        float zombieSpeed;
    };
    static MissionStart MissionStartFor(int tier);

    // The group of specials that joins the ordinary zombies at a level; none below level 2.
    struct SpecialGroup {
        int afterSpawns = 0;      // ordinary spawns that come before the group
        int liveSpecialsMax = 0;  // the group waits while more specials than this are alive
        std::array<int, 4> slots{};
        int slotCount = 0;
    };
    static SpecialGroup GroupFor(Mode mode, int level);
    static bool WearsVest(int level);
    static bool WearsHelmet(int level);

    // The spawn points a special of that slot is drawn from, [first, end), held inside a list of
    // `points`; a short list narrows the range to its last points instead of reaching past it.
    struct IndexRange {
        int first;
        int end;
    };
    static IndexRange SpecialRange(Mode mode, int slot, int points);
    // The shortest list that holds a slot's whole range.
    static int PointsNeeded(Mode mode, int slot);

    // Missions: the level climbs to tier + 2 and then starts over at the tier.
    static int NextMissionLevel(int level, int tier);
    // HardCore: the level climbs to tier + 1 and then swings between tier and tier + 1.
    static int NextHardCoreLevel(int level, int tier);
    // A level-up shortens the interval by half a second, and after the shortest starts over at 2.
    static float NextInterval(float interval);
    // Lazy Mode: half a second less per spawn down to 1.
    static float NextLazyInterval(float interval);
    // Lazy Mode: the next kill count that brings a level.
    static float NextLazyThreshold(float threshold);

    // Whether a mission's spawn grid keeps a point at that local z for that tier.
    static bool GridAdmits(int tier, float localZ);

private:
    // Negative levels count as the top row.
    static int Row(int level);
};
