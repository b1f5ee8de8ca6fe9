#include "scenes/ZombieKindParts.h"

#include "combat/ExplodeTheZomberBomb.h"
#include "platform/core/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitive.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/ZombieAttackRig.h"
#include "scenes/ZombieLayers.h"

namespace {

constexpr float kBombSize = 0.26f;
// How far the bomb's burst reaches and how hard it throws a body or a turret.
constexpr float kBombRadius = 6.0f;
constexpr float kBombPush = 2500.0f;

// Position and size are in the parent's space: SetParent with false keeps local values, and both
// are then set. Anything hung on the shape inherits its scale.
engine::GameObject* Shape(engine::PrimitiveType type, const char* name, engine::GameObject& on, engine::Vector3 at,
                          engine::Vector3 size, engine::Color color) {
    engine::GameObject* shape = engine::CreatePrimitive(type, name, color);
    shape->transform().SetParent(&on.transform(), false);
    shape->transform().localPosition(at);
    shape->transform().localScale(size);
    return shape;
}

}  // namespace

void ZombieKindParts::Add(ZombieType type, const ZombieParts& parts) {
    // Every kind bites with its head and its hands.
    for (engine::GameObject* striker : {parts.head, parts.leftHand, parts.rightHand})
        if (striker != nullptr) ZombieAttackRig::Bite(*striker);
    // There is no default case, so a type not listed here would get its bites and nothing more.
    switch (type) {
        case ZombieType::Walker: Walker(parts); break;
        case ZombieType::Baller: Baller(parts); break;
        case ZombieType::Shooter: Shooter(parts); break;
        case ZombieType::Bomber: Bomber(parts); break;
        case ZombieType::Flier: Flier(parts); break;
        case ZombieType::MenuZombie: MenuZombie(parts); break;
        case ZombieType::Speeder: Speeder(parts); break;
    }
}

// Bites are all this kind needs, so the function stays empty.
void ZombieKindParts::Walker(const ZombieParts&) {}
void ZombieKindParts::Baller(const ZombieParts&) {}

// The gun in its right hand; its muzzle is where the shooter's bullets leave.
void ZombieKindParts::Shooter(const ZombieParts& parts) {
    // Needs the right hand, chest and root to be set, as they are used without a check.
    engine::GameObject* gun = Shape(engine::PrimitiveType::Cube, "Gun", *parts.rightHand, {0.0f, -0.05f, 0.12f},
                                    {0.07f, 0.12f, 0.40f}, {0.08f, 0.08f, 0.09f});
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
    muzzle->transform().SetParent(&gun->transform(), false);
    // Measured in the gun's scaled space: 0.55 x 0.40 is 0.22 from the gun's centre, just past its
    // front face at 0.20.
    muzzle->transform().localPosition({0.0f, 0.0f, 0.55f});
    ZombieAttackRig::Shooter(*parts.root, parts.chest->transform(), &muzzle->transform());
}

// The bomb held out in its right hand, so it is what meets the player first: shot, touching the
// player or reaching the base, it bursts.
void ZombieKindParts::Bomber(const ZombieParts& parts) {
    engine::GameObject* bomb = engine::GameObject::Create("Bomb");
    bomb->transform().SetParent(&parts.rightHand->transform(), false);
    bomb->transform().localPosition({0.0f, 0.0f, 0.2f});
    bomb->tag(ExplodeTheZomberBomb::kTag);
    bomb->layer(ZombieLayers::kZombieBody);
    bomb->AddComponent<engine::SphereCollider>()->radius(kBombSize / 2.0f);
    Shape(engine::PrimitiveType::Sphere, "Look", *bomb, {}, {kBombSize, kBombSize, kBombSize}, {0.12f, 0.12f, 0.12f});
    auto* charge = bomb->AddComponent<ExplodeTheZomberBomb>();
    charge->radius = kBombRadius;
    charge->power = kBombPush;
    charge->particleExplosion = BlastEffectPrefab::Child(bomb->transform(), BlastEffectPrefab::kBombLook);
}

// The flier's hover and slight build come from its row in the table of kinds, so nothing is added
// here.
void ZombieKindParts::Flier(const ZombieParts&) {}
void ZombieKindParts::MenuZombie(const ZombieParts&) {}
void ZombieKindParts::Speeder(const ZombieParts&) {}
