/*
 * Makes a simple weapon prefab for each id from 1 to 7, using the records that PlainFirearm keeps.
 * Registration and the dictionary both take the prefab's name from the record, which is what ties
 * a dictionary entry to its builder, so two records must not share a name. The object itself is
 * only put together when Build runs for a prefab.
 */
#include "scenes/PlainWeaponPrefab.h"

#include <cstdint>
#include <vector>

#include "combat/PlainFirearm.h"
#include "combat/WeaponInfo.h"
#include "combat/WeaponListDictionary.h"
#include "combat/WeaponStatus.h"
#include "platform/core/Engine.h"
#include "platform/render/Primitive.h"
#include "scenes/PlayerRigPrefab.h"

namespace {

// A weapon's colour, for its icon and its stand-in body: the ids run from dark to light.
engine::Color Shade(int weaponId) {
    // Both sides are cast first because whole-number division would give 0 for every id below 7.
    // Id 1 gives about 0.14 and a red of 0.39, id 7 gives 1 and a red of 0.9.
    const float t = static_cast<float>(weaponId) / static_cast<float>(PlainWeaponPrefab::kLastId);
    return engine::Color{0.3f + 0.6f * t, 0.35f + 0.3f * t, 0.2f, 1.0f};
}

}  // namespace

void PlainWeaponPrefab::RegisterAll() {
    // The lambda captures the id by value, so each prefab keeps its own number after the loop has
    // moved on.
    for (int id = kFirstId; id <= kLastId; ++id)
        engine::Prefab::Register(Name(id), [id]() { return Build(id); });
}

std::string PlainWeaponPrefab::Name(int weaponId) {
    const auto record = PlainFirearm::Record(weaponId);
    return record ? std::string(record->weaponName) : std::string();
}

bool PlainWeaponPrefab::Scoped(int weaponId) { return weaponId == 4 || weaponId == 6 || weaponId == 7; }

engine::SpritePtr PlainWeaponPrefab::Icon(int weaponId) {
    const engine::Color c = Shade(weaponId);
    constexpr int kSide = 8;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(kSide * kSide * 4);
    for (int i = 0; i < kSide * kSide; ++i) {
        // Channels run from 0 to 1 and are scaled to a byte. All 64 pixels get the same four
        // bytes, 256 in total.
        for (float channel : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<std::uint8_t>(channel * 255.0f));
    }
    return engine::Sprite::Create(Name(weaponId) + " Icon", kSide, kSide, std::move(rgba));
}

WeaponListDictionary* PlainWeaponPrefab::AddDictionary(engine::GameObject& object) {
    auto* dictionary = object.AddComponent<WeaponListDictionary>();
    // One more entry than the last id, eight in all, so an id is its own index and entry 0 stays
    // empty.
    dictionary->weaponList.assign(kLastId + 1, engine::Prefab());
    dictionary->clipArtIcons.assign(kLastId + 1, nullptr);
    for (int id = kFirstId; id <= kLastId; ++id) {
        dictionary->weaponList[static_cast<std::size_t>(id)] = engine::Prefab(Name(id));
        dictionary->clipArtIcons[static_cast<std::size_t>(id)] = Icon(id);
    }
    return dictionary;
}

engine::GameObject* PlainWeaponPrefab::Build(int weaponId) {
    const auto record = PlainFirearm::Record(weaponId);
    engine::GameObject* weapon = engine::GameObject::Create(Name(weaponId));
    weapon->layer(PlayerRigPrefab::kWeaponLayer);
    auto* status = weapon->AddComponent<WeaponStatus>();
    status->scoped = Scoped(weaponId);
    status->clipArtIcon = Icon(weaponId);
    // An id without a record still gives an object, with an empty name and the status flags at
    // their defaults.
    if (record) {
        status->equipable = record->equipable;
        status->bought = record->bought;
    }
    weapon->AddComponent<WeaponInfo>();
    weapon->AddComponent<PlainFirearm>()->weaponID = weaponId;

    // A barrel in front of the view, so the held weapon shows.
    engine::GameObject* body = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Body", Shade(weaponId));
    body->transform().SetParent(&weapon->transform(), false);
    // The layer is set on the body as well as on its parent, because the rig's view camera leaves
    // this layer out and its weapon camera draws nothing else.
    body->layer(PlayerRigPrefab::kWeaponLayer);
    body->transform().localScale({0.06f, 0.08f, 0.45f});
    return weapon;
}
