/*
 * Builds the fight's HUD on one screen canvas and wires its parts together. Build makes the health
 * and armour bars first, because the skill tree later takes the armour bar, and the fire controls
 * before the couch-potato toggle, which needs the fire button. The weapon holder decides how much
 * of the HUD is live: without it the slot icons and the radar are still laid out, but do nothing.
 * Parts built later draw over earlier ones, so the order of calls is also the order of layers.
 */
#include "scenes/FightHud.h"

#include "combat/DisplayPlayerHealth.h"
#include "combat/GamePause_Script.h"
#include "combat/NoPhysicsOnPause.h"
#include "combat/ReticleChanger_Enabler.h"
#include "combat/ReticleChanger_Slider.h"
#include "combat/ReticleControl.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/TipsOnDemandText.h"
#include "menu/EquipperButtonsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/CrosshairCatalogue.h"
#include "scenes/FightHudLayout.h"
#include "scenes/FireControlsKit.h"
#include "scenes/PauseMenuKit.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillTreeHud.h"
#include "scenes/WeaponSilhouettes.h"

using engine::Color;
using Spot = FightHudLayout::Spot;

namespace {

// Colours of the HUD: controls a little see-through so the fight shows behind them.
constexpr Color kControl{0.12f, 0.14f, 0.17f, 0.6f};
constexpr Color kHealthColour{0.75f, 0.1f, 0.1f, 0.9f};
constexpr Color kArmorColour{0.2f, 0.45f, 0.85f, 0.9f};

// Makes one slot icon and turns it into a button. The change is a method's name given as text, so
// the compiler does not notice when it no longer matches EquipperButtonsManager. With a null
// changer the button has no listener and a press does nothing.
void SlotIcon(engine::Transform& hud, const std::string& name, const char* tag, const Spot& spot,
              EquipperButtonsManager* changer, const char* change) {
    engine::Image* icon = WeaponSilhouettes::SlotIcon(hud, name, tag, spot.place());
    auto* button = icon->gameObject().AddComponent<engine::Button>();
    if (changer != nullptr) button->onClick.AddListener(changer, change);
}

// The icons are the weapon change buttons: they change only with the fire controls up, and not
// at all in Lazy Mode.
void BuildSlotIcons(engine::Transform& hud, WeaponChange_Script* holder) {
    // One manager serves the three buttons. It is made only when there is a holder, and stays null
    // otherwise.
    EquipperButtonsManager* changer = nullptr;
    if (holder != nullptr) changer = SceneKit::Object("Weapon Change Buttons", &hud)->AddComponent<EquipperButtonsManager>();
    SlotIcon(hud, "Primary Weapon", WeaponChange_Script::kPrimaryIconTag, FightHudLayout::kPrimarySlot, changer,
             "ChangePrimary");
    SlotIcon(hud, "Secondary Weapon", WeaponChange_Script::kSecondaryIconTag, FightHudLayout::kSecondarySlot, changer,
             "ChangeSecondary");
    SlotIcon(hud, "Spare Weapon", WeaponChange_Script::kSpareIconTag, FightHudLayout::kSpareSlot, changer,
             "ChangeSpare");
}

// Makes a bar that only displays: a back panel carrying the slider, and a coloured fill inside it.
// It starts full, at its maximum.
engine::Slider* Bar(engine::Transform& hud, const std::string& name, const Spot& spot, Color colour, float maximum) {
    engine::Image* back = SceneKit::Panel(hud, name, kControl, spot.place());
    back->raycastTarget(false);
    engine::Image* fill = SceneKit::Panel(back->transform(), name + " Fill", colour, FightHudLayout::Cover());
    fill->raycastTarget(false);
    engine::RectTransform& fillRect = engine::RectTransform::Of(fill->gameObject());
    // Anchors at the back's corners with no extra size make the fill match the back exactly; the
    // slider then shortens it through fillRect.
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fillRect.sizeDelta({0.0f, 0.0f});
    auto* bar = back->gameObject().AddComponent<engine::Slider>();
    bar->interactable(false);
    // The maximum goes in before the value, because a slider clamps its value to the range it has
    // at that moment; the other way round, 150 would be cut to the default maximum.
    bar->maxValue(maximum);
    bar->value(maximum);
    bar->fillRect(&fillRect);
    return bar;
}

// Returns the armour bar, which the armour skill fills.
engine::Slider* BuildHealthAndRadar(engine::Transform& hud, WeaponChange_Script* holder) {
    // The health bar reaches 150 so a level-3 heal shows.
    engine::Slider* health = Bar(hud, "Health Bar", FightHudLayout::kHealthBar, kHealthColour, 150.0f);
    engine::Slider* armor = Bar(hud, "Armor Bar", FightHudLayout::kArmorBar, kArmorColour, 100.0f);
    engine::Image* damage =
        SceneKit::Panel(hud, "Damage Panel", Color{0.6f, 0.0f, 0.0f, 0.0f}, FightHudLayout::Cover());
    // The panel covers the whole screen even while its alpha is 0, so as a raycast target it could
    // swallow touches meant for the controls.
    damage->raycastTarget(false);
    auto* display = health->gameObject().AddComponent<DisplayPlayerHealth>();
    display->healthBar = health;
    display->armorBar = armor;
    // EndOfFightPrefabs::AddSinglePlayerPanel finds the damage panel through this field and puts
    // the missions' end panel on it. The HUD must therefore be built before that panel, or the
    // panel falls back to a canvas of its own.
    display->damagePannel = damage;
    // The starting colour is copied from the panel, red with alpha 0, so the two agree at the
    // start.
    display->tempColor = damage->color();
    auto* radar = SceneKit::Element(hud, "Radar", FightHudLayout::kRadar.place())->AddComponent<engine::RawImage>();
    radar->raycastTarget(false);
    // The rig's radar camera draws the blips into a texture; the HUD shows it.
    if (holder != nullptr) PlayerRigPrefab::ShowRadarOn(*radar);
    return armor;
}

// Builds the reticle slider, the hip crosshair and the crosshairs for the scopes. The enabler and
// its sound sit on the outer object, which stays active, while the slider is on a child that
// starts hidden. Were they on the child, hiding it would stop them as well.
void BuildReticles(engine::Transform& hud) {
    engine::GameObject* changer = SceneKit::Element(hud, "Reticle Changer", FightHudLayout::kReticleSlider.place());
    auto* enabler = changer->AddComponent<ReticleChanger_Enabler>();
    auto* sound = changer->AddComponent<engine::AudioSource>();
    sound->clip(engine::SoundSynth::UiTick());
    enabler->clip = sound;
    engine::Image* track = SceneKit::Panel(changer->transform(), "Reticle Slider", kControl,
                                           {{0.5f, 0.5f}, {0.0f, 0.0f}, FightHudLayout::kReticleSlider.size});
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    track->gameObject().AddComponent<ReticleChanger_Slider>();
    enabler->reticleChanger = slider;
    track->gameObject().SetActive(false);

    engine::Image* crosshair =
        SceneKit::Panel(hud, "Hud Crosshair", Color{1.0f, 1.0f, 1.0f, 0.8f}, FightHudLayout::kCrosshair.place());
    crosshair->raycastTarget(false);
    crosshair->sprite(CrosshairCatalogue::HipCross());
    crosshair->gameObject().AddComponent<ReticleControl>()->reticle = crosshair;

    // The crosshairs of the shop by id, which the scopes show.
    CrosshairCatalogue::Build(&hud);
}

// The line starts empty and shows nothing until a tip is written. Its tag lets it be found without
// a reference to the HUD.
void BuildTipLine(engine::Transform& hud) {
    engine::Text* text = SceneKit::Label(hud, "Tips On Demand", "", FightHudLayout::kTipLine.place(), 34);
    text->color(Color{1.0f, 0.85f, 0.3f, 1.0f});
    text->gameObject().tag(TipsOnDemandText::kTag);
    text->gameObject().AddComponent<TipsOnDemandText>()->tipsText = text;
}

}  // namespace

engine::GameObject* FightHud::Build(WeaponChange_Script* holder) {
    // Sorting order 5 keeps the HUD under the end panels, whose canvases use 8.
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Fight Hud", 5);
    engine::Transform& hud = canvas->transform();
    engine::Slider* armor = BuildHealthAndRadar(hud, holder);
    BuildSlotIcons(hud, holder);
    FireControlsKit::BuildAmmunition(hud);
    FireControlsKit::BuildJoystick(hud);
    BuildReticles(hud);
    // The couch-potato toggle moves the fire button.
    engine::Image* fire = FireControlsKit::FireButton(*FireControlsKit::BuildFireControls(hud, "Fire Controls"));
    PauseMenuKit::BuildCouchPotato(hud, fire, FightHudLayout::kPotatoToggle);
    BuildTipLine(hud);
    engine::GameObject* tree = SkillTreeHud::Build(hud, armor);
    // The armour bar shows once the armour skill does; until then the player has no armour to show.
    if (auto* display = canvas->gameObject().GetComponentInChildren<DisplayPlayerHealth>(true))
        display->armorSkill = tree->child(SkillTreeHud::kArmorIndex);
    // Switched off rather than destroyed, since DisplayPlayerHealth and the skill tree have been
    // given this bar.
    armor->gameObject().SetActive(false);
    // Last, so the pause menu lies over every control.
    GamePause_Script* pause = PauseMenuKit::BuildPause(hud, FightHudLayout::kPause);
    pause->gameObject().AddComponent<NoPhysicsOnPause>();
    return &canvas->gameObject();
}

void FightHud::Register() {
    // The holder is looked up when the prefab is built, not when it is registered, and also among
    // inactive objects. The player's rig must already be in the scene by then: a HUD built earlier
    // gets a null holder, so its icons change nothing and its radar has no picture, and nothing
    // here binds them later.
    engine::Prefab::Register(kPrefabName, [] {
        return Build(engine::FindObjectOfType<WeaponChange_Script>(true));
    });
}
