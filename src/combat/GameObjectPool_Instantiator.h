#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

// Every bullet and bullet hole a scene uses, made when the scene starts and served round-robin,
// so a fight creates and destroys none. The three bullet pools are reachable without the
// component; they empty when the pool goes with its scene, and the getters then give null.
class GameObjectPool_Instantiator : public engine::Behaviour {
public:
    static constexpr const char* kTag = "GameObjectPool";
    static constexpr int kPlayerBullets = 30;
    static constexpr int kZombieBullets = 30;
    static constexpr int kPortalBullets = 6;

    // How a hole shows the hit: particles, and whether the decal itself is seen.
    enum class Mark { Dirt, Blood };

    int holeAmount = 10;
    engine::Prefab bulletHole;
    engine::Prefab bullet;
    engine::Prefab zombieBullet;
    engine::Prefab portalBullet;

    std::vector<engine::Handle<engine::GameObject>> bulletHoles;
    int holeCounter = 0;

    static inline std::vector<engine::Handle<engine::GameObject>> bulletsArray;
    static inline int bulletCounter = 0;
    static inline std::vector<engine::Handle<engine::GameObject>> ZombieBulletArray;
    static inline int zombieBulletCounter = 0;
    static inline std::vector<engine::Handle<engine::GameObject>> portalBulletArray;
    static inline int portaleBulletCounter = 0;

    void Start() override;
    void OnDestroy() override;

    virtual void InstantiateBullets(int magazine);
    virtual void InstantiateZombieBullets();
    virtual void InstantiatePortalBullets();

    // The next player bullet with these values, active and starting a clean flight; null when
    // the scene has no pool.
    static engine::GameObject* GetBullet(float speed, float range, float stoppingPow, int damage, int penetration);
    static engine::GameObject* GetZombieBullet();
    static engine::GameObject* GetPortalBullet();

    // The next hole of the ring at the hit, facing into the surface, with its clip and particles.
    void PlaceHole(engine::Vector3 point, engine::Vector3 normal, const engine::AudioClipPtr& clip, Mark mark,
                   bool decalShown);

    // Back to a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState();

private:
    using Pool = std::vector<engine::Handle<engine::GameObject>>;
    // Copies of the template at that height, inactive; a missing template leaves the pool empty.
    void Fill(Pool& pool, const engine::Prefab& prefab, int count, float height, const char* what);
    // The next live entry after counter, wrapping; null when the pool is empty or gone.
    static engine::GameObject* Next(const Pool& pool, int& counter, const char* what);
    // Once a run: a request the scene cannot serve (no pool, or no template for it).
    static void WarnEmpty(const char* what);
    static inline bool warnedEmpty_ = false;
    // Whether these are the arrays this pool made, so a later scene's pool is left alone.
    bool ownsStatics_ = false;
};
