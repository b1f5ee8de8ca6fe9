/*
 * Gives a finished zombie body its attacks. Add first puts a bite on the head and hands, then
 * passes the same parts to the function for the kind, which may add a weapon. The Shooter function
 * builds a gun and leaves the shooting parts to ZombieAttackRig, while the Bomber function only
 * adds a tagged ball with a collider.
 */
#include "scenes/ZombieKindParts.h"

#include "platform/core/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitive.h"
#include "scenes/ZombieAttackRig.h"
#include "scenes/ZombieLayers.h"

namespace {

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

// The bomb strapped to its chest: shot, it goes off.
void ZombieKindParts::Bomber(const ZombieParts& parts) {
    engine::GameObject* bomb = Shape(engine::PrimitiveType::Sphere, "Bomb", *parts.chest, {0.0f, 0.0f, 0.22f},
                                     {0.26f, 0.26f, 0.26f}, {0.12f, 0.12f, 0.12f});
    bomb->tag("ZBomb");
    // On the limbs' layer the bomb meets what limbs meet and passes through other zombies; its tag
    // is what sets it apart from a limb.
    bomb->layer(ZombieLayers::kZombieBody);
    // The radius is scaled with the ball: 0.5 x 0.26 gives 0.13, the edge of what is seen.
    bomb->AddComponent<engine::SphereCollider>()->radius(0.5f);
}

// The flier's hover and slight build come from its row in the table of kinds, so nothing is added
// here.
void ZombieKindParts::Flier(const ZombieParts&) {}
void ZombieKindParts::MenuZombie(const ZombieParts&) {}
void ZombieKindParts::Speeder(const ZombieParts&) {}
