#pragma once

#include <vector>

#include "combat/OnceWarning.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Joint.h"
#include "platform/ui/Text.h"

// The supply box a zombie drops: it floats for 15 s; shot, it gives the held weapon its
// ammunition and the base its repair once, drops its load and goes 3 s later.
class AddAmmoHealth : public engine::Behaviour {
public:
    static constexpr float kLifetime = 15.0f;
    static constexpr float kLifetimeAfterShot = 5.0f;
    static constexpr float kLingerWhenUnshot = 0.5f;
    static constexpr float kRemovalAfterShot = 3.0f;
    static constexpr float kCockingDelay = 1.2f;

    bool givenAmmo = false;
    std::vector<engine::AudioClipPtr> cockSound;
    engine::Handle<engine::AudioSource> speaker;
    engine::Handle<engine::ConstantForce> flyForce;
    engine::Handle<engine::Joint> joint;
    engine::Handle<engine::GameObject> props;
    engine::Handle<engine::Text> shootMetxt;
    engine::Handle<engine::Text> ammo_text;
    engine::Handle<engine::Text> baseHPtext;
    float destroyCOunter = 0.0f;

    void OnEnable() override;
    void Update() override;
    void GetAmmo();
    void PlayCocking();

    // The box's load: ammunition and base repair, as the supply-box upgrades left them.
    static int AmmoGiven();
    static int BaseRepair();
    // The base's hit points after a repair, never above what it started the fight with.
    static int RepairedBase(int hitPoints, int repair, int startHitPoints);

    const engine::MethodTable& methods() const override;

private:
    void Play(std::size_t clip);
    bool removalScheduled_ = false;
    static inline OnceWarning noWeapon_;
};
