/*
 * Sells skill levels for portal cores, resets them and exchanges them with the save document. A
 * setter in the header calls Upgrade, which checks the limit before PayOneCore takes a core.
 * Levels live in the one static state object, and both AllLevels and SavedFields point into it, so
 * a new skill needs an entry in each.
 */
#include "data/Skill_Data.h"

#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "menu/SkillPropertiesValue.h"
#include "platform/math/IntMath.h"

using engine::IntMath;

void Skill_Data::Upgrade(std::array<int, 3>& level, bool maxedAtOrAbove) {
    const bool maxed = maxedAtOrAbove ? level[0] >= level[1] : level[0] == level[1];
    if (maxed) {
        Utility_MasterClass::SetInfoText(Utility_MasterClass::kMaxedOutMessage);
        return;
    }
    // The amount paid is the amount gained; the step in level[2] is not read. From {2, 3, 1} with
    // a core left the level becomes 3, and the next call stops at the maxed message. With no core
    // left, 0 is added.
    level[0] = IntMath::WrapAdd(level[0], PayOneCore());
}

int Skill_Data::PayOneCore() {
    // The remainder is worked out before anything is stored: 1 core leaves 0 and pays, while 0
    // cores gives -1 and the count stays as it was.
    const int left = IntMath::WrapSub(Player_Data::PowerCores_ToSpend(), 1);
    if (left < 0) {
        Utility_MasterClass::SetInfoText(kNoCoresMessage);
        return 0;
    }
    Player_Data::PowerCores_ToSpend(left);
    return 1;
}

void Skill_Data::ResetSkills() {
    for (auto* level : AllLevels()) {
        (*level)[0] = 0;
    }
    Player_Data::PowerCores_ToSpend(Player_Data::PowerCores());
    // Outside the menu there is no board to refresh.
    if (SkillPropertiesValue* board = SkillPropertiesValue::Instance.get()) board->SkillRefresh();
    Player_Data::syncedPlayer = false;
}

std::array<std::array<int, 3>*, 11> Skill_Data::AllLevels() {
    return {&_healthLevelDefault, &_armorHitpointsDefault, &_grenadeDefault, &_c4Default, &_baricadeDefault,
            &_watchPostDefault, &_jumpHeightDefault, &_meleeDefault, &_turretDefault, &_bazookaDefault, &_nukeDefault};
}

std::span<const SaveFields::Field> Skill_Data::SavedFields() {
    // Only the current level is saved; maximum and step stay as the code has them. The keys are
    // the stored format, so after a rename a level saved under the old key is ignored on reading.
    static const SaveFields::Field fields[] = {
        {"HealthLevel", &_healthLevelDefault[0]},
        {"ArmorHitpoints", &_armorHitpointsDefault[0]},
        {"Grenade", &_grenadeDefault[0]},
        {"C4", &_c4Default[0]},
        {"Baricade", &_baricadeDefault[0]},
        {"WatchPost", &_watchPostDefault[0]},
        {"JumpHeight", &_jumpHeightDefault[0]},
        {"Melee", &_meleeDefault[0]},
        {"Turret", &_turretDefault[0]},
        {"Bazooka", &_bazookaDefault[0]},
        {"Nuke", &_nukeDefault[0]},
    };
    return fields;
}

const engine::JsonObject& Skill_Data::OutputToJsonString() {
    SaveFields::Write(outputJson, SavedFields());
    return outputJson;
}

bool Skill_Data::InputJsonToPropertiesWeapons(const engine::JsonObject& jsonObj) {
    // A document with no skill section also returns true and leaves the levels alone.
    bool readable = true;
    const engine::JsonObject* section = SaveFields::Section(jsonObj, "Skill_Data", readable);
    if (section != nullptr) SaveFields::Read(*section, "Skill_Data", SavedFields());
    return readable;
}

bool Skill_Data::SetDefaultsSkills() { return !(Player_Data::settingDefaults || localDefaults); }

bool Skill_Data::SetDefaultsSkills(float property, float limit) {
    return !(Player_Data::settingDefaults || localDefaults) && property >= limit;
}

// The limit itself is excluded here but included in the float overload: 3 against 3 gives false
// for integers and true for floats, as long as neither defaults flag is set.
bool Skill_Data::SetDefaultsSkills(int property, int limit) {
    return !(Player_Data::settingDefaults || localDefaults) && property > limit;
}
