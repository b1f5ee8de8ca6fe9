#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "world/ZombieType.h"

class PlayOneShoot;
class RewardSystem;

// A zombie's state, on its root object, and the one door through which everything that hurts it
// goes: body damage, head shots, and the training area's removal without a score.
class Zombie_Manager_Script : public engine::Behaviour {
public:
    static constexpr const char* kRootTag = "Zombi";
    static constexpr const char* kHeadTag = "ZombieHead";
    static constexpr const char* kBodyTag = "ZombieBody";
    static constexpr const char* kLongShotTag = "LongShot";
    static constexpr float kLongShotDistance = 50.0f;
    static constexpr float kSecondsToRemoval = 6.0f;
    static constexpr float kSupplyDropHeight = 2.2f;
    static constexpr int kIdCount = 10000;

    ZombieType zt = ZombieType::Walker;
    engine::Handle<engine::GameObject> attractPoint;  // not used
    engine::Handle<engine::Rigidbody> zombieHips;
    engine::Handle<engine::ConstantForce> zombieHead;  // holds the head up
    int zombieHealth = 100;
    bool alreadyDown = false;
    int zID = -1;
    int damageInfliction = 0;
    engine::Prefab supply;
    engine::Handle<engine::Transform> controlpoint;  // not used
    engine::Handle<engine::GameObject> helmet;
    engine::Handle<engine::GameObject> vest;
    engine::Handle<RewardSystem> rewardSys;
    engine::Handle<PlayOneShoot> playSound;  // not used
    engine::Handle<engine::Text> longshot;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Body damage; a blow that leaves no health kills with a body-kill reward.
    void ReduceHealth(int damage);
    // An instant kill with a head-shot reward, a long-shot bonus from afar and maybe a supply box.
    void ZombiHeadShot();
    // Brought down without any reward.
    void DieDry();

    void AddVest();
    void AddHelmet();
    void AddVest(int health);
    void AddHelmet(int health);
    engine::Vector2 GetX_Z_Coordinates() const;
    void StopAllZombies() {}
    void ClearLongshot();

    // Whether a head-shot kill drops a supply box, from the draw in [0, 11) and the fight's state;
    // reserve is the active weapon's reserve, or -1 without one.
    static bool DropsSupply(int draw, bool critical, int reserve, bool gameOver);

    const engine::MethodTable& methods() const override;

    static void ResetStaticState() {
        liveIds.clear();
        warned = Warnings();
    }

private:
    static bool IsSpecial(ZombieType zt) { return zt == ZombieType::Baller || zt == ZombieType::Speeder; }
    static int DrawUniqueId();
    void QueueReward(int index);
    void Die(bool counted, bool blobberInChildren);
    void BringDown(bool blobberInChildren);
    void LongShot();
    void MaybeDropSupply();
    engine::Vector3 BodyPosition() const;
    static void Equip(const engine::Handle<engine::GameObject>& gear, int health, bool setHealth);

    // The ids of the zombies alive now; a bullet tells zombies apart by them.
    static inline std::vector<int> liveIds;
    // A scene that lacks a part warns once, not once per zombie.
    struct Warnings {
        bool noRewardSystem = false;
        bool noWalker = false;
        bool noSupply = false;
        bool noAvatar = false;
    };
    static Warnings warned;
    static void WarnOnce(bool& given, const std::string& message);
};

inline Zombie_Manager_Script::Warnings Zombie_Manager_Script::warned;
