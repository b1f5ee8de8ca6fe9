#pragma once

namespace engine {
class GameObject;
class Slider;
class Transform;
}  // namespace engine

// The skill buttons of the fight HUD: the skill tree (tagged "SkillTree") with one inactive child
// per skill in the order the in-fight unlock grants them, and the supply-smoke button beside it.
// Each child's name is the label its skill box shows. Beside them the skill points: the bar, the
// "+n" button (tagged "SkillButton") and the counter that spends them on pairs of skill boxes.
// The melee weapon and the throw point go before the avatar's view when the scene has an avatar.
class SkillTreeHud {
public:
    static constexpr const char* kTreeTag = "SkillTree";
    static constexpr const char* kSkillNames[] = {"Health",    "Armor", "Jump",    "Melee",  "Grenade", "C4",
                                                  "Barricade", "Tower", "Bazooka", "Turret", "Nuke"};
    static constexpr int kSkillCount = 11;
    static constexpr int kArmorIndex = 1;

    // armor is the HUD's armour bar, which the armour skill fills.
    static engine::GameObject* Build(engine::Transform& hud, engine::Slider* armor);
    // Every skill of the tree granted at once (test fights and the developer's use).
    static void GrantAll(engine::GameObject& tree);
};
