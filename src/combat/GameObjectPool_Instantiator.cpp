/*
 * Makes a scene's bullets and bullet holes up front and hands them out in rings, so that a shot
 * creates no objects. Start fills the pools with inactive copies; a request steps a counter
 * through Next and activates the entry it lands on, even one still in use. The player's bullets
 * also get a pointer to this pool for their holes. The bullet pools are static, so weapons can ask
 * without an instance, and OnDestroy has to empty them.
 */
#include "combat/GameObjectPool_Instantiator.h"

#include <string>

#include "combat/Bullet_Properties.h"
#include "combat/PlayParticlesDirtOrBlood.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"

namespace {
// Heights at which the copies are made; PlaceHole later moves a hole to its hit point, and the
// firearm moves a bullet to its muzzle.
constexpr float kHoleHeight = -5.0f;
constexpr float kBulletHeight = -4.0f;
}  // namespace

void GameObjectPool_Instantiator::Start() {
    bulletCounter = 0;
    if (holeAmount < 1) {
        // The hole ring indexes the array from the first hit on.
        engine::Log::Warning("GameObjectPool_Instantiator: holeAmount below 1; one hole is made");
        holeAmount = 1;
    }
    Fill(bulletHoles, bulletHole, holeAmount, kHoleHeight, "bullet hole");
    // Next steps the counter before reading, so starting at the last index makes the first hit use
    // hole 0.
    holeCounter = holeAmount - 1;
    // Set before the static pools are filled. An instance destroyed before its start thus leaves
    // pools filled by another one alone.
    ownsStatics_ = true;
    InstantiateBullets(kPlayerBullets);
    InstantiateZombieBullets();
    InstantiatePortalBullets();
}

// Gone with its scene: the next scene's getters find nothing rather than this scene's dead bullets.
// The zombie and portal counters keep their places, as they always have.
void GameObjectPool_Instantiator::OnDestroy() {
    if (!ownsStatics_) return;
    bulletsArray.clear();
    ZombieBulletArray.clear();
    portalBulletArray.clear();
}

void GameObjectPool_Instantiator::InstantiateBullets(int magazine) {
    Fill(bulletsArray, bullet, magazine, kBulletHeight, "player bullet");
    // The pool hands the bullets their holes, whatever their start finds.
    for (const auto& made : bulletsArray)
        if (auto* properties = made ? made->GetComponent<Bullet_Properties>() : nullptr)
            properties->bulletPropHolePool = this;
}

void GameObjectPool_Instantiator::InstantiateZombieBullets() {
    Fill(ZombieBulletArray, zombieBullet, kZombieBullets, kBulletHeight, "zombie bullet");
}

void GameObjectPool_Instantiator::InstantiatePortalBullets() {
    Fill(portalBulletArray, portalBullet, kPortalBullets, kBulletHeight, "portal bullet");
}

void GameObjectPool_Instantiator::Fill(Pool& pool, const engine::Prefab& prefab, int count, float height,
                                       const char* what) {
    // Emptied before the template check, so a missing template leaves an empty pool and not the
    // entries of an earlier fill.
    pool.clear();
    if (count < 1) return;
    // A scene without, say, shooting zombies has no template for their bullets: said only when
    // one is asked for.
    if (!prefab) {
        engine::Log::Info(std::string("GameObjectPool_Instantiator: no ") + what + " template; that pool stays empty");
        return;
    }
    pool.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Instantiate(prefab, {0.0f, height, 0.0f}, engine::Quaternion::identity());
        // A failed copy ends the fill early; Next wraps at the pool's real size, so a shorter pool
        // still works.
        if (made == nullptr) break;
        made->SetActive(false);
        pool.emplace_back(made);
    }
}

engine::GameObject* GameObjectPool_Instantiator::Next(const Pool& pool, int& counter, const char* what) {
    if (pool.empty()) {
        WarnEmpty(what);
        return nullptr;
    }
    counter += 1;
    // With 3 entries the counter runs 0, 1, 2, 0. The zombie and portal counters can outlast the
    // pool they counted, so a value beyond the end of a smaller new pool wraps to 0 too.
    if (counter >= static_cast<int>(pool.size()) || counter < 0) counter = 0;
    return pool[static_cast<std::size_t>(counter)].get();
}

engine::GameObject* GameObjectPool_Instantiator::GetBullet(float speed, float range, float stoppingPow, int damage,
                                                           int penetration) {
    engine::GameObject* next = Next(bulletsArray, bulletCounter, "player bullet");
    if (next == nullptr) return nullptr;
    auto* properties = next->GetComponent<Bullet_Properties>();
    // The values are written before the bullet is activated, so whatever runs on its activation
    // already finds those of this shot.
    if (properties != nullptr) {
        properties->bulletDamage = damage;
        properties->bulletSpeed = speed;
        properties->bulletRange = range;
        properties->stoppingPower = stoppingPow;
        properties->bulletPenetration = penetration;
    }
    // Has to be read before SetActive, after which a reused bullet could not be told from an idle
    // one.
    const bool takenOver = next->activeSelf();
    next->SetActive(true);
    // A bullet still in flight keeps no spin, trail or hit memory of its old flight; its disable
    // does not run, so a takeover leaves the streak alone.
    if (takenOver && properties != nullptr) properties->BeginFlight();
    return next;
}

engine::GameObject* GameObjectPool_Instantiator::GetZombieBullet() {
    engine::GameObject* next = Next(ZombieBulletArray, zombieBulletCounter, "zombie bullet");
    if (next != nullptr) next->SetActive(true);
    return next;
}

engine::GameObject* GameObjectPool_Instantiator::GetPortalBullet() {
    engine::GameObject* next = Next(portalBulletArray, portaleBulletCounter, "portal bullet");
    if (next != nullptr) next->SetActive(true);
    return next;
}

void GameObjectPool_Instantiator::PlaceHole(engine::Vector3 point, engine::Vector3 normal,
                                            const engine::AudioClipPtr& clip, Mark mark, bool decalShown) {
    // Once each hole has been used, the oldest mark is moved to the new hit.
    engine::GameObject* hole = Next(bulletHoles, holeCounter, "bullet hole");
    if (hole == nullptr) return;
    hole->SetActive(true);
    if (auto* decal = hole->GetComponentInChildren<engine::MeshRenderer>(true)) decal->enabled(decalShown);
    // The hole looks into the surface: a floor normal of (0, 1, 0) gives the direction (0, -1, 0).
    hole->transform().SetPositionAndRotation(point, engine::Quaternion::LookRotation(-normal));
    if (auto* speaker = hole->GetComponent<engine::AudioSource>(); speaker != nullptr && clip)
        speaker->PlayOneShot(clip, 1.0f);
    if (auto* particles = hole->GetComponent<PlayParticlesDirtOrBlood>()) {
        if (mark == Mark::Blood) particles->PlayBlood();
        else particles->PlayDirt();
    }
}

void GameObjectPool_Instantiator::WarnEmpty(const char* what) {
    // One flag serves all the pools: after a warning about player bullets, an empty zombie pool
    // stays silent until ResetStaticState.
    if (warnedEmpty_) return;
    warnedEmpty_ = true;
    engine::Log::Warning(std::string("GameObjectPool_Instantiator: a ") + what +
                         " was asked for and this scene has none; nothing is fired");
}

// Goes further than OnDestroy: it also rewinds the bullet counters and lets the empty-pool warning
// appear again.
void GameObjectPool_Instantiator::ResetStaticState() {
    warnedEmpty_ = false;
    bulletsArray.clear();
    bulletCounter = 0;
    ZombieBulletArray.clear();
    zombieBulletCounter = 0;
    portalBulletArray.clear();
    portaleBulletCounter = 0;
}
