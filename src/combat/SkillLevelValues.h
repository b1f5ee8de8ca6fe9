#pragma once

// What a skill's level makes of its base values in a fight, fixed when the skill's button or
// object starts: recharge times shrink by a fifth a level, strengths grow by a fifth a level.
// Values kept in whole numbers are cut toward zero.
class SkillLevelValues {
public:
    // Waits that no level changes.
    static constexpr float kHealWaitTime = 30.0f;
    static constexpr float kC4RechargeAfterDetonation = 20.0f;
    static constexpr float kNukeWaitTime = 60.0f;
    static constexpr float kSupplySmokeInterval = 20.0f;
    static constexpr int kHealAmount = 50;

    // Recharge times in seconds; the heal pack's starts from its button's own wait.
    static float HealRecharge(float healWaitTime = kHealWaitTime);
    static float GrenadeRecharge();
    // Over how many seconds the C4 button fills; the wait itself stays 20 s.
    static float C4FillSpan();
    static float BarricadeRecharge();
    static float TowerRecharge();
    static float TurretRecharge();
    static float BazookaRecharge();

    static int HealAmount();
    static int Armor();
    static float JumpForce();
    static float GrenadePower();
    static float GrenadeRadius();
    static float C4Power();
    static float C4Radius();
    static int RocketDamage();
    static float RocketRadius();
    // The turret's life in seconds, the same at every level.
    static float TurretLifetime();
    static float MeleeForce();

private:
    static float Reduced(int value, int level);
    static float Raised(int value, int level);
};
