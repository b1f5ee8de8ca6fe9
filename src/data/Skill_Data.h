#pragma once

#include <array>
#include <span>
#include <string>

#include "data/SaveFields.h"
#include "platform/json/JsonObject.h"

// The player's level in each of the eleven skills (0 to 3, one portal core a level) and each
// skill's base values: [recharge time, main value, radius or force].
class Skill_Data {
public:
    static constexpr const char* kNoCoresMessage = "Not enough portal cores, go and win some battles";
    // [current level, maximum level, step]
    static constexpr std::array<int, 3> kFreshLevel{0, 3, 1};

    static constexpr std::array<int, 3> _healthValues{25, 50, 0};
    static constexpr std::array<int, 3> _armorHitpointsValues{0, 100, 0};
    static constexpr std::array<int, 3> _grenadeValues{15, 200, 20};
    static constexpr std::array<int, 3> _c4Values{15, 500, 20};
    static constexpr std::array<int, 3> _baricadeValues{35, 1000, 0};
    static constexpr std::array<int, 3> _watchPostValues{35, 300, 0};
    static constexpr std::array<int, 3> _jumpHeightValues{0, 50000, 2};
    static constexpr std::array<int, 3> _meleeValues{0, 1, 100};
    static constexpr std::array<int, 3> _turretValues{40, 20, 0};
    static constexpr std::array<int, 3> _bazookaValues{20, 500, 30};
    static constexpr std::array<int, 3> _nukeValues{75, 0, 0};

private:
    // Every field, as a fresh process has it.
    struct State {
        engine::JsonObject outputJson;
        bool localDefaults = false;
        std::array<std::string, 5> returnValues;
        std::array<int, 3> _healthLevelDefault = kFreshLevel;
        std::array<int, 3> _armorHitpointsDefault = kFreshLevel;
        std::array<int, 3> _grenadeDefault = kFreshLevel;
        std::array<int, 3> _c4Default = kFreshLevel;
        std::array<int, 3> _baricadeDefault = kFreshLevel;
        std::array<int, 3> _watchPostDefault = kFreshLevel;
        std::array<int, 3> _jumpHeightDefault = kFreshLevel;
        std::array<int, 3> _meleeDefault = kFreshLevel;
        std::array<int, 3> _turretDefault = kFreshLevel;
        std::array<int, 3> _bazookaDefault = kFreshLevel;
        std::array<int, 3> _nukeDefault = kFreshLevel;
        bool _buyWeaponDefault = false;
        int _melee = 0;
    };
    static State state;

public:
    // The game's names for the fields.
    static inline auto& outputJson = state.outputJson;
    static inline auto& localDefaults = state.localDefaults;
    static inline auto& returnValues = state.returnValues;
    static inline auto& _healthLevelDefault = state._healthLevelDefault;
    static inline auto& _armorHitpointsDefault = state._armorHitpointsDefault;
    static inline auto& _grenadeDefault = state._grenadeDefault;
    static inline auto& _c4Default = state._c4Default;
    static inline auto& _baricadeDefault = state._baricadeDefault;
    static inline auto& _watchPostDefault = state._watchPostDefault;
    static inline auto& _jumpHeightDefault = state._jumpHeightDefault;
    static inline auto& _meleeDefault = state._meleeDefault;
    static inline auto& _turretDefault = state._turretDefault;
    static inline auto& _bazookaDefault = state._bazookaDefault;
    static inline auto& _nukeDefault = state._nukeDefault;
    static inline auto& _buyWeaponDefault = state._buyWeaponDefault;
    static inline auto& _melee = state._melee;

    // Each getter reads the current level; each setter ignores its argument and buys one level.
    static int HealthLevel() { return _healthLevelDefault[0]; }
    static void HealthLevel(int) { Upgrade(_healthLevelDefault); }
    static int ArmorHitpoints() { return _armorHitpointsDefault[0]; }
    static void ArmorHitpoints(int) { Upgrade(_armorHitpointsDefault); }
    static int Grenade() { return _grenadeDefault[0]; }
    static void Grenade(int) { Upgrade(_grenadeDefault); }
    static int C4() { return _c4Default[0]; }
    static void C4(int) { Upgrade(_c4Default); }
    static int Baricade() { return _baricadeDefault[0]; }
    static void Baricade(int) { Upgrade(_baricadeDefault); }
    static int WatchPost() { return _watchPostDefault[0]; }
    static void WatchPost(int) { Upgrade(_watchPostDefault); }
    static int JumpHeight() { return _jumpHeightDefault[0]; }
    static void JumpHeight(int) { Upgrade(_jumpHeightDefault); }
    static int Melee() { return _meleeDefault[0]; }
    static void Melee(int) { Upgrade(_meleeDefault); }
    // The turret alone counts any level at or above the maximum as maxed.
    static int Turret() { return _turretDefault[0]; }
    static void Turret(int) { Upgrade(_turretDefault, true); }
    static int Bazooka() { return _bazookaDefault[0]; }
    static void Bazooka(int) { Upgrade(_bazookaDefault); }
    static int Nuke() { return _nukeDefault[0]; }
    static void Nuke(int) { Upgrade(_nukeDefault); }

    // Every level back to 0 and every portal core won spendable again.
    static void ResetSkills();

    // The skill section of the save document: fills and returns outputJson.
    static const engine::JsonObject& OutputToJsonString();
    // Reads the section from an object holding it under "Skill_Data"; false when it is not an object.
    static bool InputJsonToPropertiesWeapons(const engine::JsonObject& jsonObj);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() { state = State(); }

private:
    static void Upgrade(std::array<int, 3>& level, bool maxedAtOrAbove = false);
    // 1 when a portal core was paid, 0 (with the tip) when none is left.
    static int PayOneCore();
    static std::span<const SaveFields::Field> SavedFields();
    static std::array<std::array<int, 3>*, 11> AllLevels();

    static bool SetDefaultsSkills();
    static bool SetDefaultsSkills(float property, float limit);
    static bool SetDefaultsSkills(int property, int limit);
};

// Defined after the class: the fields' initial values are only usable once it is complete.
inline Skill_Data::State Skill_Data::state;
