#include "scenes/MenuTrainingZone.h"

#include <string>

#include "combat/CameraVRLook.h"
#include "combat/PlayOneShoot.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "menu/DisplayInfoText.h"
#include "menu/EnableMenuWeapons.h"
#include "menu/MenuTrainingZombieSpawner.h"
#include "menu/MenuWalk.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Primitive.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/FightHudLayout.h"
#include "scenes/FireControlsKit.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"
#include "scenes/TrainingZombiePrefab.h"
#include "world/ZombieGoalUpdater.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The fire controls, the ammunition and the stick sit where a fight has them (FireControlsKit), so the hands learn
// one place; the slider runs along the top.
using Spot = FightHudLayout::Spot;
constexpr Spot kSlider{{960.0f, 930.0f}, {600.0f, 40.0f}};
constexpr Color kControl{0.12f, 0.14f, 0.17f, 0.6f};

// A coloured cube of the zone, placed and sized in its space (the zone stands at the origin).
GameObject* Block(GameObject& zone, const std::string& name, Vector3 at, Vector3 size, Color color) {
    return SkillPrefabKit::Shape(&zone.transform(), engine::PrimitiveType::Cube, name, color, at, size);
}

// The pad, a bright border round it and four lamp posts at its corners.
void BuildPad(GameObject& zone) {
    const Vector3 c = MenuTrainingZone::kPadCentre;
    const float half = MenuTrainingZone::kPadSide / 2.0f;
    // The slab is 0.02 thick and centred at 0.01, so its underside lies exactly at ground height.
    Block(zone, "Training Pad", c + Vector3{0.0f, 0.01f, 0.0f}, {MenuTrainingZone::kPadSide, 0.02f, MenuTrainingZone::kPadSide},
          Color{0.25f, 0.3f, 0.36f, 1.0f});
    const Color edge{1.0f, 0.8f, 0.15f, 1.0f};
    // With a side of 5 the offsets are -2.5 and 2.5. Each pass lays one strip along z and one
    // along x, so two passes close the square. The strips reach up to 0.035, above the slab's top
    // at 0.02, so the slab doesn't hide them.
    for (float side : {-half, half}) {
        Block(zone, "Pad Edge", c + Vector3{side, 0.02f, 0.0f}, {0.12f, 0.03f, MenuTrainingZone::kPadSide}, edge);
        Block(zone, "Pad Edge", c + Vector3{0.0f, 0.02f, side}, {MenuTrainingZone::kPadSide, 0.03f, 0.12f}, edge);
    }
    for (float x : {-half, half}) {
        for (float z : {-half, half}) {
            // A post 2.4 tall centred at 1.2 stands on the ground. The lamp's underside is at
            // 2.375, a little below the post's top, so no gap shows between them.
            Block(zone, "Lamp Post", c + Vector3{x, 1.2f, z}, {0.1f, 2.4f, 0.1f}, Color{0.2f, 0.2f, 0.22f, 1.0f});
            Block(zone, "Lamp", c + Vector3{x, 2.45f, z}, {0.3f, 0.15f, 0.3f}, Color{1.0f, 0.95f, 0.7f, 1.0f});
        }
    }
}

// A sign just beyond the pad's far edge, with its name on the face the path looks at and a
// collider the gaze reads it by, and the range's back wall. Low and back enough that, looking
// ahead from the front half of the pad, it stands below the screen's title and training line;
// high enough that the zombies walk under it and the shots at them pass below.
void BuildRange(GameObject& zone) {
    const Vector3 c = MenuTrainingZone::kPadCentre;
    const Vector3 signAt = c + Vector3{0.0f, 2.55f, -MenuTrainingZone::kPadSide / 2.0f - 1.0f};
    const Color signColor{0.7f, 0.15f, 0.12f, 1.0f};
    GameObject* sign = SkillPrefabKit::Block(&zone.transform(), "Training Sign", signColor, signAt, {2.6f, 0.5f, 0.08f});
    sign->AddComponent<DisplayInfoText>()->infoText =
        "Training zone: step on the pad to take up your loadout; walk off it to put it away";
    // Facing back up the path, just proud of the sign's face.
    engine::Canvas* face = MenuBoardKit::WorldBoard("Training Sign Face", signAt + Vector3{0.0f, 0.0f, 0.05f}, 180.0f,
                                                    {620.0f, 110.0f}, signColor);
    // A margin all round, so the name stays on the board from any angle.
    MenuBoardKit::BoardText(face->transform(), "Name", "TRAINING", MenuBoardKit::At(0, 0, 560, 90), 64);
    MenuBoardKit::GazeOnly(face->gameObject());
    // Thick, so walking on from the pad stops at it rather than stepping through.
    Block(zone, "Range Wall", c + Vector3{0.0f, 1.5f, -MenuTrainingZone::kSpawnBeyond - 3.8f}, {14.0f, 3.0f, 2.0f},
          Color{0.35f, 0.3f, 0.28f, 1.0f})
        ->AddComponent<engine::BoxCollider>();
}

MenuTrainingZombieSpawner* BuildSpawner(GameObject& zone) {
    GameObject* object = SceneKit::Object("MenuTrainingZombieSpawner", &zone.transform());
    auto* spawner = object->AddComponent<MenuTrainingZombieSpawner>();
    spawner->Zombie = engine::Prefab(TrainingZombiePrefab::kName);
    spawner->allowedZombies = 1;
    // Well within 50 units of the pad: a head shot here never pays the long-shot bonus.
    const Vector3 c = MenuTrainingZone::kPadCentre;
    // The outer points lie at z = -18 and the middle one a unit further back at -19. The exact
    // comparison with 0 holds because x comes straight from the literals in this list.
    for (float x : {-3.5f, 0.0f, 3.5f}) {
        GameObject* point = SceneKit::Object("Spawn Point", &object->transform());
        point->transform().position(c + Vector3{x, 0.0f, -MenuTrainingZone::kSpawnBeyond - (x == 0.0f ? 1.0f : 0.0f)});
    }
    return spawner;
}

// The training canvas: active, its first child the slider, hidden until the player steps in.
GameObject* BuildTrainingCanvas(engine::Transform& canvas) {
    GameObject* holder = SceneKit::Element(canvas, "Training Canvas", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}});
    holder->tag(EnableMenuWeapons::kTrainingCanvasTag);
    engine::Image* track = SceneKit::Panel(holder->transform(), "Training Slider", kControl, kSlider.place());
    track->raycastTarget(false);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->interactable(false);
    SceneKit::Label(track->transform(), "Training Slider Label", "TRAINING: shoot the zombies, walk off the pad to stop",
                    {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 40.0f}}, 28);
    track->gameObject().SetActive(false);
    return holder;
}

// The second pitch value is six tenths of the first: 110 comes with 66 and 95 with 57.
engine::AudioClipPtr StepClip(const char* name, float pitch, std::uint32_t seed) {
    return engine::SoundSynth::Synthesize(name, {0.12f, 0.9f, pitch, pitch * 0.6f, 35.0f, 0.25f}, seed);
}

}  // namespace

EnableMenuWeapons* MenuTrainingZone::Build() {
    GameObject* zone = SceneKit::Object("Training Zone");
    BuildPad(*zone);
    BuildRange(*zone);
    MenuTrainingZombieSpawner* spawner = BuildSpawner(*zone);

    GameObject* volume = SceneKit::Object("Training Zone Volume", &zone->transform());
    // Raised by half its height of 3, so the volume reaches from the ground to 3 units up over
    // exactly the pad's square.
    volume->transform().position(kPadCentre + Vector3{0.0f, 1.5f, 0.0f});
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->size({kPadSide, 3.0f, kPadSide});
    // A trigger reports the player without blocking; as a solid box it would keep the player off
    // the pad.
    box->isTrigger(true);
    auto* trigger = volume->AddComponent<EnableMenuWeapons>();
    // Only the spawner is known at this point. The trigger's weaponControls and trainingCanvas are
    // filled in by BuildScreenParts, which has to run before the player can step on the pad.
    trigger->mtzs = spawner;

    // The training zombies walk at the player.
    GameObject* target = SceneKit::Object("ZombieTarget", &zone->transform());
    target->tag(ZombieGoalUpdater::kTag);
    target->AddComponent<ZombieGoalUpdater>();
    return trigger;
}

void MenuTrainingZone::BuildScreenParts(engine::Transform& canvas, EnableMenuWeapons& trigger) {
    GameObject* controls = FireControlsKit::BuildFireControls(canvas, "Training Fire Controls");
    // The ammunition display is a child of the fire controls, so it appears and disappears with
    // them.
    FireControlsKit::BuildAmmunition(controls->transform());
    trigger.weaponControls = controls;
    trigger.trainingCanvas = BuildTrainingCanvas(canvas);
    // The stick goes straight on the canvas and isn't handed to the trigger, because the player
    // needs it to walk to the pad in the first place.
    FireControlsKit::BuildJoystick(canvas);
}

void MenuTrainingZone::AddFootsteps(GameObject& viewCamera) {
    auto* rig = viewCamera.GetComponentInParent<CameraVRLook>();
    // A camera without a CameraVRLook on it or above it gets no footsteps; nothing has been
    // created yet at this point.
    if (rig == nullptr) return;
    GameObject* feet = SceneKit::Object("MenuWalk", &rig->transform());
    auto* sound = feet->AddComponent<PlayOneShoot>();
    sound->speaker = feet->AddComponent<engine::AudioSource>();
    // Static, so the two clips are synthesized on the first call only and shared by later ones.
    static const engine::AudioClipPtr left = StepClip("step left", 110.0f, 0x5BE0CD19u);
    static const engine::AudioClipPtr right = StepClip("step right", 95.0f, 0x1F83D9ABu);
    // Entry 0 is left empty on purpose, which puts the left step at index 1 and the right step at
    // index 2. Keep the positions if clips are added.
    sound->aditionalClips = {nullptr, left, right};
    auto* walk = feet->AddComponent<MenuWalk>();
    // Without a weapon holder under the rig, weaponChanger simply keeps the value MenuWalk gave
    // it.
    if (auto* holder = rig->GetComponentInChildren<WeaponChange_Script>(true)) walk->weaponChanger = &holder->gameObject();
}
