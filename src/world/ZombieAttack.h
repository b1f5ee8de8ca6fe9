#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class Zombie_Manager_Script;

// On each body part of a zombie that strikes: a part touching the player bites at most once every
// 2 s, a part touching a prop damages it in every physics step; the part named "Head" also growls
// every 5 s. A zombie that is down strikes nothing.
class ZombieAttack : public engine::Behaviour {
public:
    static constexpr const char* kHeadName = "Head";
    static constexpr float kBitePause = 2.0f;
    static constexpr float kGrowlPause = 5.0f;

    float nextDamageDeal = 0.0f;
    engine::Handle<engine::AudioSource> speaker;
    std::vector<engine::AudioClipPtr> biteSounds;  // not used
    std::vector<engine::AudioClipPtr> growlingSounds;
    std::vector<engine::AudioClipPtr> attackingSounds;
    float playGrowlTime = 0.0f;
    engine::Handle<engine::GameObject> hips;  // not used
    int damageInfliction = 0;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    // How far a prop's health is looked for: on the struck object, or under it too.
    enum class PropReach { Own, WithChildren };
    void Strike(const engine::Collision& collision, PropReach reach);
    void Play(const std::vector<engine::AudioClipPtr>& clips);

    engine::Handle<Zombie_Manager_Script> manager_;
    bool head_ = false;
};
