/*
 * Builds the fight's skill buttons under one tagged tree object, then the supply smoke button and
 * the skill point display directly on the HUD. Each skill has a fixed index from 0 to 10 that
 * picks its name, colour and place, and is also its child position in the tree, so the skills must
 * be built in index order with one direct child each. Build leaves those children inactive, and
 * GrantAll switches them all on. The throw point is made before the avatar's view first, because
 * the smoke button needs it.
 */
#include "scenes/SkillTreeHud.h"

#include <string>

#include "combat/ActivateNuke.h"
#include "combat/BaricadePlacer.h"
#include "combat/BazookAShoot.h"
#include "combat/C4Activate.h"
#include "combat/C4_Timer.h"
#include "combat/GranadeThrowTimer.h"
#include "combat/HealTimer.h"
#include "combat/InGameSkillsManagment_SP.h"
#include "combat/SkillActivationBoxes.h"
#include "combat/MeeleSkillHit.h"
#include "combat/OnEnableArmor.h"
#include "combat/PlayOneShoot.h"
#include "combat/PlayerJump.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/ThrowC4.h"
#include "combat/ThrowGranade.h"
#include "combat/ThrowSupplySmoke.h"
#include "combat/TowerPlacer.h"
#include "combat/TurretPlacerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "scenes/BazookaPrefab.h"
#include "scenes/BarricadePrefab.h"
#include "scenes/C4ChargePrefab.h"
#include "scenes/FightHudLayout.h"
#include "scenes/GrenadePrefab.h"
#include "scenes/MeleeWeaponPrefab.h"
#include "scenes/PropPreviewPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillBoxesPrefab.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SupplySmokePrefab.h"
#include "scenes/TurretPrefab.h"
#include "scenes/WatchTowerPrefab.h"

using engine::Color;

namespace {

// Throws: a grenade or charge flies about 10 units, the smoke a little less.
constexpr float kGrenadeThrow = 350.0f;
constexpr float kC4Throw = 500.0f;
constexpr float kSmokeThrow = 200.0f;
// Where thrown skills leave the view: low and to the right, a little ahead.
constexpr engine::Vector3 kThrowPoint{0.3f, -0.2f, 0.8f};

// One colour per skill, so the buttons are told apart at a glance.
constexpr Color kFaces[] = {
    {0.2f, 0.75f, 0.3f, 0.85f},   // heal pack
    {0.25f, 0.45f, 0.9f, 0.85f},  // armour
    {0.55f, 0.8f, 0.95f, 0.85f},  // jump
    {0.75f, 0.75f, 0.8f, 0.85f},  // melee
    {0.3f, 0.45f, 0.2f, 0.85f},   // grenade
    {0.8f, 0.7f, 0.45f, 0.85f},   // C4
    {0.5f, 0.32f, 0.15f, 0.85f},  // barricade
    {0.35f, 0.42f, 0.55f, 0.85f}, // tower
    {0.45f, 0.5f, 0.25f, 0.85f},  // bazooka
    {0.3f, 0.3f, 0.35f, 0.85f},   // turret
    {0.95f, 0.45f, 0.1f, 0.85f},  // nuke
};
// Faces without an entry in kFaces: the detonate button shares place 5 with the C4 throw button,
// and the smoke sits at place 11, one past the table's last index.
constexpr Color kDetonate{0.9f, 0.1f, 0.1f, 0.9f};
constexpr Color kSmoke{0.6f, 0.25f, 0.8f, 0.85f};

SceneKit::Place Square() {
    return {{0.5f, 0.5f}, {0.0f, 0.0f}, {FightHudLayout::kSkillSize, FightHudLayout::kSkillSize}};
}

// A face that fills round like a clock as the skill recharges, with its caption.
engine::Image* Face(engine::Transform& parent, const std::string& name, const std::string& caption, Color colour,
                    const SceneKit::Place& place) {
    engine::Image* face = SceneKit::Panel(parent, name, colour, place);
    // Only the face image is filled by degrees; the caption is a child with its own graphic, so it
    // stays whole while the face is partly filled.
    face->type = engine::ImageType::Filled;
    face->fillMethod = engine::FillMethod::Radial360;
    SceneKit::Label(face->transform(), name + " Label", caption, Square(), 22);
    return face;
}

// The skill's face at its place in the tree.
engine::Image* SkillFace(engine::Transform& tree, int index, const std::string& caption) {
    // The index must lie within 0 to 10, the range of kFaces, and one index has to mean the same
    // skill in the names, the colours and the layout.
    return Face(tree, SkillTreeHud::kSkillNames[index], caption, kFaces[index],
                FightHudLayout::SkillButton(index).place());
}

// The method is given as text, so the compiler does not check it: renaming a handler means
// changing the string at its call here too. The button is returned for callers that keep it, as
// the smoke does.
engine::Button* Clicks(engine::GameObject& face, engine::Behaviour* target, const char* method) {
    auto* button = face.AddComponent<engine::Button>();
    button->onClick.AddListener(target, method);
    return button;
}

// Gives the object a speaker of its own and a player that uses it. A null extra still makes a list
// of one entry, holding no clip, as the turret and the skill points have it.
PlayOneShoot* Sounds(engine::GameObject& object, engine::AudioClipPtr main, engine::AudioClipPtr extra) {
    auto* sounds = object.AddComponent<PlayOneShoot>();
    sounds->speaker = object.AddComponent<engine::AudioSource>();
    sounds->clipToPlay = std::move(main);
    sounds->aditionalClips = {std::move(extra)};
    return sounds;
}

// The throw point and the melee weapon before the avatar's view; null without an avatar.
engine::Transform* PrepareView() {
    // The search includes inactive objects, so an avatar that is still switched off is found.
    // Without an avatar or its camera there is neither throw point nor melee weapon, but the rest
    // of the HUD is still built.
    ThePlayerGameObject* avatar = engine::FindObjectOfType<ThePlayerGameObject>(true);
    if (avatar == nullptr || !avatar->mainPlayerCamera) return nullptr;
    engine::Transform& view = avatar->mainPlayerCamera->transform();
    // A child of the view, so it follows the head; the tag lets it be looked up, while the smoke
    // button is handed the transform directly.
    engine::GameObject* point = SceneKit::Object("GrenadeSpawn", &view);
    point->tag(ThrowGranade::kSpawnTag);
    point->transform().localPosition(kThrowPoint);
    MeleeWeaponPrefab::Attach(view);
    return &point->transform();
}

void Heal(engine::Transform& tree) {
    engine::GameObject& face = SkillFace(tree, 0, "HEAL")->gameObject();
    Clicks(face, face.AddComponent<HealTimer>(), "HealPlayer");
}

void Armor(engine::Transform& tree, engine::Slider* bar) {
    engine::Image* face = SkillFace(tree, SkillTreeHud::kArmorIndex, "ARMOR");
    // This face shows a state and is not pressed: it gets no Button and lets the gaze pass
    // through.
    face->raycastTarget(false);
    face->gameObject().AddComponent<OnEnableArmor>()->armor = bar;
}

void Jump(engine::Transform& tree) {
    engine::GameObject& face = SkillFace(tree, 2, "JUMP")->gameObject();
    Clicks(face, face.AddComponent<PlayerJump>(), "PlayerJumpUp");
}

// No click is wired here, unlike HEAL or JUMP; the face carries just the skill's component.
void Melee(engine::Transform& tree) { SkillFace(tree, 3, "MELEE")->gameObject().AddComponent<MeeleSkillHit>(); }

void Grenade(engine::Transform& tree) {
    engine::GameObject& face = SkillFace(tree, 4, "NADE")->gameObject();
    face.AddComponent<GranadeThrowTimer>();
    auto* thrower = face.AddComponent<ThrowGranade>();
    thrower->granade = engine::Prefab(GrenadePrefab::kName);
    thrower->forceStrength = kGrenadeThrow;
}

// The throw and detonate buttons share one place in the tree; one shows at a time.
void C4(engine::Transform& tree) {
    // Both buttons sit under one element, so the C4 counts as a single child of the tree at index
    // 5. As direct children they would shift every later skill by one, and GrantAll would switch
    // on the detonate button together with the throw button.
    engine::GameObject* pair = SceneKit::Element(tree, SkillTreeHud::kSkillNames[5], FightHudLayout::Cover());
    const SceneKit::Place place = FightHudLayout::SkillButton(5).place();
    engine::GameObject& thrower = Face(pair->transform(), "C4 Throw", "C4", kFaces[5], place)->gameObject();
    thrower.AddComponent<C4_Timer>();
    auto* toss = thrower.AddComponent<ThrowC4>();
    toss->c4 = engine::Prefab(C4ChargePrefab::kName);
    toss->forceStrength = kC4Throw;
    Clicks(thrower, toss, "ThrowNade");
    engine::GameObject& detonate = Face(pair->transform(), "C4 Detonate", "BOOM", kDetonate, place)->gameObject();
    auto* trigger = detonate.AddComponent<C4Activate>();
    // The two buttons hold each other: the charge's trigger knows the throw button, and the
    // thrower gets the detonate button below, so each can reach the other when they swap.
    trigger->c4ThrowBtton = &thrower;
    Clicks(detonate, trigger, "C4ActivateClicked");
    toss->activateC4 = &detonate;
    detonate.SetActive(false);
}

// Placer can be any component with previewTemplate and itemTemplate fields. The outline and the
// real prop are both given by prefab name.
template <class Placer>
void Place(engine::Transform& tree, int index, const char* caption, const char* preview, const char* item) {
    auto* placer = SkillFace(tree, index, caption)->gameObject().AddComponent<Placer>();
    placer->previewTemplate = engine::Prefab(preview);
    placer->itemTemplate = engine::Prefab(item);
}

void Bazooka(engine::Transform& tree) {
    engine::GameObject& face = SkillFace(tree, 8, "RPG")->gameObject();
    auto* bazooka = face.AddComponent<BazookAShoot>();
    bazooka->bazookA = engine::Prefab(BazookaPrefab::kLauncher);
    bazooka->playShot = Sounds(face, engine::SoundSynth::Explosion(), engine::SoundSynth::ReloadClick());
}

void Turret(engine::Transform& tree) {
    Place<TurretPlacerScript>(tree, 9, "TURRET", PropPreviewPrefab::kTurret, TurretPrefab::kName);
    // Place returns nothing, so the face is fetched again by position. Child 9 is the turret only
    // because skills 0 to 8 were built before it, one child each; a child added or left out
    // earlier would make this another object or none.
    engine::GameObject* face = tree.GetChild(9) != nullptr ? &tree.GetChild(9)->gameObject() : nullptr;
    if (face == nullptr) return;
    face->GetComponent<TurretPlacerScript>()->playSound = Sounds(*face, engine::SoundSynth::ReloadClick(), nullptr);
}

void Nuke(engine::Transform& tree) {
    engine::GameObject& face = SkillFace(tree, 10, "NUKE")->gameObject();
    Clicks(face, face.AddComponent<ActivateNuke>(), "ActivateNukeNow");
}

void SupplySmoke(engine::Transform& hud, engine::Transform* throwPoint) {
    engine::Image* face = Face(hud, "Supply Smoke", "SMOKE", kSmoke, FightHudLayout::SkillButton(11).place());
    auto* smoke = face->gameObject().AddComponent<ThrowSupplySmoke>();
    smoke->supplySmoke = engine::Prefab(SupplySmokePrefab::kName);
    smoke->forceStrength = kSmokeThrow;
    // Null when PrepareView found no avatar camera.
    smoke->granadeSpawn = throwPoint;
    smoke->throwSmokeImage = face;
    smoke->throwSmokeButton = Clicks(face->gameObject(), smoke, "ThrowSupply");
    // The caption that Face made as the image's child; the search includes inactive objects.
    smoke->throwSmokeLabel = face->GetComponentInChildren<engine::Text>(true);
}

// The skill points of the fight: the bar, the "+n" button and the counter that spends them.
void SkillPoints(engine::Transform& hud) {
    engine::Image* track = SceneKit::Panel(hud, "Skill Progress", Color{0.12f, 0.14f, 0.17f, 0.6f},
                                           FightHudLayout::kSkillProgress.place());
    track->raycastTarget(false);
    engine::Image* fill = SceneKit::Panel(track->transform(), "Skill Progress Fill", Color{0.95f, 0.75f, 0.15f, 0.9f},
                                          Square());
    fill->raycastTarget(false);
    engine::RectTransform& fillRect = engine::RectTransform::Of(fill->gameObject());
    // Replaces the square place given above: with anchors from 0 to 1 on both axes and no extra
    // size, the fill stretches over the whole track, whatever the track's size.
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fillRect.sizeDelta({0.0f, 0.0f});
    auto* bar = track->gameObject().AddComponent<engine::Slider>();
    bar->interactable(false);
    bar->fillRect(&fillRect);

    // The counter lives on an object of its own and not on the "+n" button, because that button
    // starts switched off and the counter must stay active meanwhile.
    engine::GameObject* counterObject = SceneKit::Object("Skill Points", &hud);
    auto* counter = counterObject->AddComponent<InGameSkillsManagment_SP>();
    counter->skillProgressBar = bar;
    counter->skillBoxes = engine::Prefab(SkillBoxesPrefab::kName);
    counter->playSound = Sounds(*counterObject, engine::SoundSynth::UiTick(), nullptr);
    counter->soundClip_1 = engine::SoundSynth::UiTick();
    engine::Image* point = Face(hud, "Skill Point", "+0", Color{0.95f, 0.75f, 0.15f, 0.9f},
                                FightHudLayout::kSkillPoint.place());
    point->gameObject().tag(SkillActivationBoxes::kPointButtonTag);
    Clicks(point->gameObject(), counter, "SkillButtonPress");
    counter->buttonUpgrade = &point->gameObject();
    counter->buttonUpgradeText = point->GetComponentInChildren<engine::Text>(true);
    point->gameObject().SetActive(false);
}

}  // namespace

engine::GameObject* SkillTreeHud::Build(engine::Transform& hud, engine::Slider* armor) {
    // Comes first so that the throw point exists when the smoke button is built; it may be null.
    engine::Transform* throwPoint = PrepareView();
    engine::GameObject* tree = SceneKit::Element(hud, "Skill Tree", FightHudLayout::Cover());
    tree->tag(kTreeTag);
    engine::Transform& skills = tree->transform();
    // The order of these calls sets the child positions 0 to 10. A new skill goes at the end, with
    // its own name, colour and place, or the indexes after it must all move.
    Heal(skills);
    Armor(skills, armor);
    Jump(skills);
    Melee(skills);
    Grenade(skills);
    C4(skills);
    Place<BaricadePlacer>(skills, 6, "WALL", PropPreviewPrefab::kBarricade, BarricadePrefab::kName);
    Place<TowerPlacer>(skills, 7, "TOWER", PropPreviewPrefab::kTower, WatchTowerPrefab::kName);
    Bazooka(skills);
    Turret(skills);
    Nuke(skills);
    // Granted one by one in the fight.
    for (int i = 0; i < skills.childCount(); ++i) skills.GetChild(i)->gameObject().SetActive(false);
    // Placed on the HUD and after the loop, so the smoke button is neither switched off here nor
    // touched by GrantAll.
    SupplySmoke(hud, throwPoint);
    SkillPoints(hud);
    return tree;
}

// Reaches direct children only: for C4 the pair comes on and its throw button shows, while the
// detonate button keeps its own inactive state.
void SkillTreeHud::GrantAll(engine::GameObject& tree) {
    for (int i = 0; i < tree.childCount(); ++i) tree.child(i)->SetActive(true);
}
