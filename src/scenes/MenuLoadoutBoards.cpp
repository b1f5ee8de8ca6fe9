/*
 * Builds the loadout board in the world: a column of weapon rows the gaze can select and, to its
 * right, a column of three equip buttons. Build makes the canvas and the button manager, then
 * walks the weapon records and stores each row in OwnedWeapons under its weapon id. The buttons go
 * to the manager and start hidden. Both columns take their places from the row and button sizes,
 * so they stay edge to edge when a size changes.
 */
#include "scenes/MenuLoadoutBoards.h"

#include <array>
#include <string>

#include "combat/PlayOneShoot.h"
#include "data/WeaponRecords.h"
#include "menu/DisplayInfoText.h"
#include "menu/EquipperButtonsManager.h"
#include "menu/OwnedWeapons.h"
#include "menu/PickupableItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "scenes/MenuBoardKit.h"

using engine::Color;
using engine::GameObject;
using Kit = MenuBoardKit;

namespace {

// Both the number of rows the board has room for and the highest weapon id that gets one.
constexpr int kWeapons = 7;
constexpr float kListHeight = MenuLoadoutBoards::kRowHeight * kWeapons;
constexpr float kTop = kListHeight / 2.0f;
// With rows 360 wide and buttons 280 wide, the centres fall at -140 and 180. The rows then span
// -320 to 40 and the buttons 40 to 320, so the two columns meet at 40 without a gap.
constexpr float kRowsX = -MenuLoadoutBoards::kButtonWidth / 2.0f;
constexpr float kButtonsX = MenuLoadoutBoards::kRowWidth / 2.0f;

struct SlotButton {
    const char* name;
    const char* label;
    // A method of EquipperButtonsManager, bound by name: renaming it there means changing the
    // string here.
    const char* method;
    const char* info;
};
constexpr std::array<SlotButton, 3> kSlots{{
    {"Equip Primary", "PRIMARY", "Equipp_Primary", "Equip as primary"},
    {"Equip Secondary", "SECONDARY", "Equipp_Secondary", "Equip as secondary"},
    {"Equip Spare", "SPARE", "Equipp_Spare", "Equip as spare"},
}};

// A weapon's row: the gaze selects it by its collider, as wide and tall as the row, so rows touch.
GameObject* WeaponRow(engine::Transform& board, int index, int weaponId, const char* title,
                      const std::array<bool, 3>& equipable) {
    // Counted down from the top edge to the row's middle: index 0 gives 203 - 58 * 0.5 = 174, and
    // index 6 gives -174.
    const float y = kTop - MenuLoadoutBoards::kRowHeight * (static_cast<float>(index) + 0.5f);
    engine::Image* row = SceneKit::Panel(board, std::string(title) + " Item", Color{0.2f, 0.24f, 0.3f, 1.0f},
                                         Kit::At(kRowsX, y, MenuLoadoutBoards::kRowWidth, MenuLoadoutBoards::kRowHeight - 4.0f));
    GameObject& item = row->gameObject();
    Kit::BoardText(row->transform(), "Name", title, Kit::At(0, 0, MenuLoadoutBoards::kRowWidth, 50), 32);
    item.AddComponent<engine::BoxCollider>()->size({MenuLoadoutBoards::kRowWidth, MenuLoadoutBoards::kRowHeight, 8.0f});
    auto* pickup = item.AddComponent<PickupableItem>();
    pickup->weaponID = weaponId;
    pickup->equipable = equipable;
    item.AddComponent<DisplayInfoText>()->infoText = std::string(title) + ": look right at a slot to equip it";
    return &item;
}

void EquipButtons(engine::Transform& board, EquipperButtonsManager& manager) {
    const float height = kListHeight / static_cast<float>(kSlots.size());
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const SlotButton& slot = kSlots[i];
        const float y = kTop - height * (static_cast<float>(i) + 0.5f);
        engine::Button* button = Kit::GazeButton(board, slot.name, slot.label, Kit::At(kButtonsX, y, MenuLoadoutBoards::kButtonWidth, height),
                                                 &manager, slot.method, slot.info);
        // The manager's array keeps the order of kSlots: primary, secondary, spare.
        manager.equipButtons[i] = button;
        button->gameObject().SetActive(false);
    }
}

PlayOneShoot* ClickSound(GameObject& object) {
    auto* sound = object.AddComponent<PlayOneShoot>();
    sound->speaker = object.AddComponent<engine::AudioSource>();
    sound->clipToPlay = engine::SoundSynth::UiTick();
    return sound;
}

}  // namespace

GameObject* MenuLoadoutBoards::Build() {
    const engine::Vector2 size{kRowWidth + kButtonWidth + 40.0f, kListHeight + 130.0f};
    engine::Canvas* canvas = Kit::WorldBoard("Loadout Board", kPosition, kYaw, size);
    GameObject& board = canvas->gameObject();
    engine::Transform& b = board.transform();
    Kit::BoardText(b, "Heading", "LOADOUT", Kit::At(0, kTop + 40.0f, size.x, 50), 38);
    // A new player owns nothing, so the list starts empty: the caption says how it fills.
    Kit::BoardText(b, "Caption", "The weapons you own: buy more at the weapon shop", Kit::At(0, -kTop - 32.0f, size.x, 40),
                   24);

    GameObject* managerObject = SceneKit::Object("EquipperButtonsManager", &b);
    auto* manager = managerObject->AddComponent<EquipperButtonsManager>();
    manager->plyshoot = ClickSound(*managerObject);

    auto* owned = board.AddComponent<OwnedWeapons>();
    owned->weaponList.resize(kWeapons + 1);  // weapon id 0 is the empty slot
    int index = 0;
    WeaponRecords::ForEach([&]<class R>() {
        const int id = R::kTable.weaponID;
        if (id < 1 || id > kWeapons) return;
        // The row's place follows the order of the records, while its slot in the list follows the
        // weapon id. The index grows only for records that pass the check, so a skipped one leaves
        // no hole between rows.
        owned->weaponList[static_cast<std::size_t>(id)] = WeaponRow(b, index++, id, R::kTable.weaponName, R::_equipableLevel);
    });
    EquipButtons(b, *manager);
    Kit::GazeOnly(board);
    return &board;
}
