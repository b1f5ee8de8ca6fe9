#include "scenes/FirearmModels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Primitive.h"
#include "scenes/PlayerRigPrefab.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// Finishes: blued steel, black polymer, walnut, a desert tan and an olive drab.
constexpr Color kSteel{0.22f, 0.23f, 0.26f, 1.0f};
constexpr Color kPolymer{0.07f, 0.07f, 0.08f, 1.0f};
constexpr Color kWalnut{0.42f, 0.24f, 0.11f, 1.0f};
constexpr Color kTan{0.66f, 0.55f, 0.38f, 1.0f};
constexpr Color kOlive{0.30f, 0.36f, 0.20f, 1.0f};

void Part(Transform& model, PrimitiveType type, const char* name, Color color, Vector3 at, Vector3 scale,
          Vector3 euler = {}) {
    engine::GameObject* part = engine::CreatePrimitive(type, name, color);
    part->layer(PlayerRigPrefab::kWeaponLayer);
    part->transform().SetParent(&model, false);
    part->transform().localPosition(at);
    part->transform().localScale(scale);
    part->transform().localEulerAngles(euler);
}

void Box(Transform& m, const char* name, Color c, Vector3 at, Vector3 size, Vector3 euler = {}) {
    Part(m, PrimitiveType::Cube, name, c, at, size, euler);
}

// A tube along the barrel: its centre, length and diameter.
void Tube(Transform& m, const char* name, Color c, Vector3 at, float length, float diameter) {
    Part(m, PrimitiveType::Cylinder, name, c, at, {diameter, length / 2.0f, diameter}, {90.0f, 0.0f, 0.0f});
}

// A scope: tube, lenses' rings and two mounts, with its eye end at `eye`.
void Scope(Transform& m, Vector3 eye, float length, float diameter) {
    Tube(m, "ScopeTube", kPolymer, eye + Vector3{0.0f, 0.0f, length / 2.0f}, length, diameter);
    Tube(m, "ScopeBell", kPolymer, eye + Vector3{0.0f, 0.0f, length - 0.02f}, 0.05f, diameter * 1.35f);
    Box(m, "ScopeMountRear", kPolymer, eye + Vector3{0.0f, -diameter * 0.7f, length * 0.3f}, {0.015f, 0.02f, 0.02f});
    Box(m, "ScopeMountFront", kPolymer, eye + Vector3{0.0f, -diameter * 0.7f, length * 0.7f}, {0.015f, 0.02f, 0.02f});
}

// A compact pistol: slide, frame, grip at an angle, trigger guard.
void DrawPistol(Transform& m) {
    Box(m, "Slide", kPolymer, {0.0f, 0.035f, 0.06f}, {0.03f, 0.035f, 0.19f});
    Box(m, "Frame", kSteel, {0.0f, 0.008f, 0.05f}, {0.026f, 0.02f, 0.16f});
    Box(m, "Grip", kPolymer, {0.0f, -0.045f, -0.015f}, {0.028f, 0.1f, 0.045f}, {-15.0f, 0.0f, 0.0f});
    Box(m, "TriggerGuard", kPolymer, {0.0f, -0.015f, 0.035f}, {0.008f, 0.02f, 0.045f});
    Box(m, "FrontSight", kPolymer, {0.0f, 0.056f, 0.145f}, {0.006f, 0.008f, 0.006f});
}

// Two long barrels side by side over a walnut fore-end and stock.
void DrawDoubleBarrel(Transform& m) {
    Tube(m, "BarrelRight", kSteel, {0.016f, 0.03f, 0.34f}, 0.62f, 0.03f);
    Tube(m, "BarrelLeft", kSteel, {-0.016f, 0.03f, 0.34f}, 0.62f, 0.03f);
    Box(m, "Rib", kSteel, {0.0f, 0.047f, 0.34f}, {0.008f, 0.006f, 0.6f});
    Box(m, "Receiver", kSteel, {0.0f, 0.015f, 0.0f}, {0.05f, 0.06f, 0.1f});
    Box(m, "ForeEnd", kWalnut, {0.0f, 0.005f, 0.2f}, {0.05f, 0.03f, 0.22f});
    Box(m, "Stock", kWalnut, {0.0f, -0.04f, -0.2f}, {0.045f, 0.08f, 0.32f}, {-12.0f, 0.0f, 0.0f});
}

// A Thompson: walnut stock and front grip, a drum magazine, a finned barrel.
void DrawThompson(Transform& m) {
    Box(m, "Receiver", kSteel, {0.0f, 0.02f, 0.05f}, {0.045f, 0.055f, 0.26f});
    Tube(m, "Barrel", kSteel, {0.0f, 0.025f, 0.3f}, 0.26f, 0.022f);
    Tube(m, "CoolingFins", kSteel, {0.0f, 0.025f, 0.24f}, 0.12f, 0.034f);
    Part(m, PrimitiveType::Cylinder, "Drum", kSteel, {0.0f, -0.07f, 0.07f}, {0.13f, 0.025f, 0.13f},
         {0.0f, 0.0f, 90.0f});
    Box(m, "FrontGrip", kWalnut, {0.0f, -0.04f, 0.22f}, {0.03f, 0.07f, 0.035f}, {-10.0f, 0.0f, 0.0f});
    Box(m, "Grip", kWalnut, {0.0f, -0.05f, -0.06f}, {0.03f, 0.08f, 0.04f}, {-15.0f, 0.0f, 0.0f});
    Box(m, "Stock", kWalnut, {0.0f, -0.02f, -0.26f}, {0.04f, 0.08f, 0.3f}, {-6.0f, 0.0f, 0.0f});
}

// An M4: black, straight magazine, collapsible stock, a short scope on the rail.
void DrawM4(Transform& m) {
    Box(m, "Receiver", kPolymer, {0.0f, 0.02f, 0.04f}, {0.04f, 0.06f, 0.22f});
    Tube(m, "Handguard", kPolymer, {0.0f, 0.025f, 0.25f}, 0.2f, 0.045f);
    Tube(m, "Barrel", kSteel, {0.0f, 0.025f, 0.42f}, 0.16f, 0.018f);
    Box(m, "Rail", kPolymer, {0.0f, 0.055f, 0.1f}, {0.022f, 0.01f, 0.3f});
    Box(m, "Magazine", kSteel, {0.0f, -0.06f, 0.08f}, {0.025f, 0.11f, 0.05f}, {8.0f, 0.0f, 0.0f});
    Box(m, "Grip", kPolymer, {0.0f, -0.045f, -0.03f}, {0.028f, 0.08f, 0.035f}, {-18.0f, 0.0f, 0.0f});
    Box(m, "Stock", kPolymer, {0.0f, 0.0f, -0.2f}, {0.035f, 0.07f, 0.2f});
    Scope(m, {0.0f, 0.085f, -0.02f}, 0.16f, 0.035f);
}

// An AK47: walnut stock and handguard, the curved magazine, the gas tube over the barrel.
void DrawAK47(Transform& m) {
    Box(m, "Receiver", kSteel, {0.0f, 0.02f, 0.05f}, {0.045f, 0.055f, 0.24f});
    Box(m, "Handguard", kWalnut, {0.0f, 0.015f, 0.26f}, {0.045f, 0.045f, 0.18f});
    Tube(m, "GasTube", kSteel, {0.0f, 0.05f, 0.28f}, 0.2f, 0.02f);
    Tube(m, "Barrel", kSteel, {0.0f, 0.02f, 0.43f}, 0.18f, 0.018f);
    Box(m, "FrontSight", kSteel, {0.0f, 0.05f, 0.5f}, {0.008f, 0.03f, 0.01f});
    Box(m, "MagazineTop", kSteel, {0.0f, -0.05f, 0.1f}, {0.028f, 0.07f, 0.05f}, {15.0f, 0.0f, 0.0f});
    Box(m, "MagazineCurve", kSteel, {0.0f, -0.105f, 0.125f}, {0.028f, 0.06f, 0.05f}, {35.0f, 0.0f, 0.0f});
    Box(m, "Grip", kPolymer, {0.0f, -0.05f, -0.04f}, {0.028f, 0.08f, 0.035f}, {-18.0f, 0.0f, 0.0f});
    Box(m, "Stock", kWalnut, {0.0f, -0.025f, -0.24f}, {0.04f, 0.07f, 0.3f}, {-8.0f, 0.0f, 0.0f});
}

// A bolt-action sniper rifle: olive stock, long barrel, a big scope, the bolt handle and a bipod.
void DrawSniper(Transform& m) {
    Box(m, "Stock", kOlive, {0.0f, -0.01f, -0.05f}, {0.05f, 0.07f, 0.6f});
    Box(m, "Receiver", kSteel, {0.0f, 0.03f, 0.05f}, {0.035f, 0.035f, 0.2f});
    Tube(m, "Barrel", kSteel, {0.0f, 0.03f, 0.55f}, 0.8f, 0.022f);
    Part(m, PrimitiveType::Sphere, "BoltKnob", kSteel, {0.045f, 0.02f, -0.02f}, {0.025f, 0.025f, 0.025f});
    Box(m, "BoltHandle", kSteel, {0.03f, 0.025f, -0.02f}, {0.03f, 0.006f, 0.006f});
    Box(m, "BipodLeft", kPolymer, {-0.03f, -0.09f, 0.4f}, {0.008f, 0.16f, 0.008f}, {0.0f, 0.0f, -15.0f});
    Box(m, "BipodRight", kPolymer, {0.03f, -0.09f, 0.4f}, {0.008f, 0.16f, 0.008f}, {0.0f, 0.0f, 15.0f});
    Scope(m, {0.0f, 0.085f, -0.06f}, 0.32f, 0.045f);
}

// An M110: a desert-tan semi-automatic rifle with a box magazine and a long scope.
void DrawM110(Transform& m) {
    Box(m, "Receiver", kTan, {0.0f, 0.02f, 0.05f}, {0.045f, 0.065f, 0.26f});
    Tube(m, "Handguard", kTan, {0.0f, 0.025f, 0.32f}, 0.3f, 0.05f);
    Tube(m, "Barrel", kPolymer, {0.0f, 0.025f, 0.58f}, 0.24f, 0.02f);
    Tube(m, "Suppressor", kPolymer, {0.0f, 0.025f, 0.74f}, 0.12f, 0.035f);
    Box(m, "Magazine", kPolymer, {0.0f, -0.055f, 0.1f}, {0.03f, 0.08f, 0.06f});
    Box(m, "Grip", kTan, {0.0f, -0.05f, -0.04f}, {0.028f, 0.08f, 0.035f}, {-18.0f, 0.0f, 0.0f});
    Box(m, "Stock", kTan, {0.0f, 0.0f, -0.24f}, {0.04f, 0.08f, 0.24f});
    Scope(m, {0.0f, 0.09f, -0.04f}, 0.28f, 0.042f);
}

const FirearmModels::Look kLooks[] = {
    // 1 pistol
    {{0.0f, 0.035f, 0.16f}, {}, {0.02f, 0.045f, 0.05f}, {}, &DrawPistol},
    // 2 double barrel: right muzzle, then left
    {{0.016f, 0.03f, 0.66f}, {-0.016f, 0.03f, 0.66f}, {}, {}, &DrawDoubleBarrel},
    // 3 Thompson
    {{0.0f, 0.025f, 0.44f}, {}, {0.03f, 0.04f, 0.06f}, {}, &DrawThompson},
    // 4 M4
    {{0.0f, 0.025f, 0.51f}, {}, {0.03f, 0.04f, 0.05f}, {0.0f, 0.085f, -0.02f}, &DrawM4},
    // 5 AK47
    {{0.0f, 0.02f, 0.53f}, {}, {0.03f, 0.04f, 0.06f}, {}, &DrawAK47},
    // 6 sniper rifle
    {{0.0f, 0.03f, 0.96f}, {}, {0.03f, 0.045f, 0.02f}, {0.0f, 0.085f, -0.06f}, &DrawSniper},
    // 7 M110
    {{0.0f, 0.025f, 0.8f}, {}, {0.03f, 0.045f, 0.06f}, {0.0f, 0.09f, -0.04f}, &DrawM110},
};

}  // namespace

const FirearmModels::Look& FirearmModels::Of(int weaponId) {
    const int index = weaponId >= 1 && weaponId <= 7 ? weaponId - 1 : 0;
    return kLooks[index];
}

