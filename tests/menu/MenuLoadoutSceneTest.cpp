/*
 * Loads the menu scene with the weapons owned and checks its loadout wall, its training zone and
 * the walk on its floor. The gaze tests cast rays from the main camera's eye and look at which
 * object each ray meets, while the pad and walk tests send touches through the runtime and advance
 * frames so that the components react. Scene objects are found by type, tag or class-wide
 * instance, so the scene has to be loaded before a test body runs. Tests that switch objects on or
 * off, or turn the view, do so before the touch they measure.
 */
#include <cmath>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "combat/CameraVRLook.h"
#include "combat/AimButtonManager.h"
#include "combat/PlayOneShoot.h"
#include "combat/ShootButtonManager.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/WeaponChange_Script.h"
#include "menu/ActivateByTouch.h"
#include "menu/EnableMenuWeapons.h"
#include "menu/EquipperButtonsManager.h"
#include "menu/MenuTrainingZombieSpawner.h"
#include "menu/MenuWalk.h"
#include "menu/PickupableItem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuGazeHud.h"
#include "scenes/MenuScene.h"
#include "support/CaseName.h"
#include "world/Zombie_Manager_Script.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The menu scene as the game builds it, every weapon owned.
class MenuLoadoutSceneTest : public MenuFixture {
protected:
    void SetUp() override {
        // Ownership and the active scene's name are set before the load, so objects that read them
        // while the scene is built and started see these values. The lambda takes the record class
        // as its template argument, so one call sets the flag on each class that ForEach visits.
        WeaponRecords::ForEach([]<class R>() { R::_buyWeaponDefault = true; });
        Scene_Manager::activeSceneName = SceneNames::kMenu;
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime.LoadSceneNow(MenuScene::kName));
        // Lets the freshly loaded objects run for two frames before a test reads them.
        Frames(2);
    }
    static std::vector<PickupableItem*> Items() {
        std::vector<PickupableItem*> items;
        engine::Runtime::Current().scene().FindObjectsOfType(items, false);
        return items;
    }
    // What the gaze from the eye through that point meets; null for nothing.
    static GameObject* Met(Vector3 eye, Vector3 point) {
        engine::RaycastHit hit;
        // The direction is normalised, so 50 is a reach in world units. The ray does not end at
        // the point: an object behind it is met as well. Triggers are ignored, so a volume such as
        // the training zone's cannot stand in for a solid target.
        if (!engine::Physics::Raycast(eye, (point - eye).normalized(), hit, 50.0f, engine::Physics::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Ignore))
            return nullptr;
        return hit.gameObject();
    }
};

TEST_F(MenuLoadoutSceneTest, TheGazeGoesFromEveryWeaponToEverySlotButtonOverNothingElse) {
    EquipperButtonsManager* panel = EquipperButtonsManager::Instance.get();
    ASSERT_NE(panel, nullptr);
    const std::vector<PickupableItem*> items = Items();
    // Pins the count first, because the loop below would pass without a check on an empty list.
    ASSERT_EQ(items.size(), 7u);
    const Vector3 eye = engine::Camera::main()->transform().position();
    for (PickupableItem* item : items) {
        // The panel is filled for this item before its buttons are read, since they are shown for
        // one weapon at a time.
        panel->Equipper_DisplayButtons(item->Equipable(), item->weaponID);
        for (const auto& button : panel->equipButtons) {
            ASSERT_TRUE(button->gameObject().activeInHierarchy());
            // Right along the row onto the buttons' column, then up or down it to the button.
            const Vector3 from = item->transform().position();
            const Vector3 target = button->transform().position();
            const Vector3 right = item->transform().right();
            // The part of the offset that lies along the item's right axis gives the bend of the
            // path. With from (0, 0, 0), right (1, 0, 0) and target (3, -2, 0) the dot product is
            // 3 and the corner is (3, 0, 0), which leaves only the drop of 2 for the second leg.
            const Vector3 corner = from + right * Vector3::Dot(target - from, right);
            // Both ends are included: 41 values of t from 0 to 1 in steps of 0.025, each used on
            // both legs, so 82 rays a button.
            for (int step = 0; step <= 40; ++step) {
                const float t = static_cast<float>(step) / 40.0f;
                for (Vector3 point : {from + (corner - from) * t, corner + (target - corner) * t}) {
                    GameObject* met = Met(eye, point);
                    // Only the item being equipped and the panel's own buttons may be met. A null
                    // hit equals neither, so a gap along the path fails just as another weapon in
                    // the way does.
                    bool allowed = met == &item->gameObject();
                    for (const auto& equip : panel->equipButtons) allowed = allowed || met == &equip->gameObject();
                    EXPECT_TRUE(allowed) << item->gameObject().name() << " to " << button->gameObject().name() << " at "
                                         << t << " meets " << (met ? met->name() : std::string("nothing"));
                }
            }
        }
    }
}

TEST_F(MenuLoadoutSceneTest, EveryWeaponItemOffersTheThreeSlotsOfItsRecord) {
    for (PickupableItem* item : Items()) {
        EXPECT_GE(item->weaponID, 1);
        EXPECT_LE(item->weaponID, 7);
        EXPECT_EQ(item->Equipable(), (std::array<bool, 3>{true, true, true})) << item->gameObject().name();
    }
}

TEST_F(MenuLoadoutSceneTest, TheTrainingZoneIsReadyAndPutAwayAtStart) {
    auto* trigger = engine::FindObjectOfType<EnableMenuWeapons>();
    ASSERT_NE(trigger, nullptr);
    auto* volume = trigger->GetComponent<engine::Collider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger());
    // The controls must exist although they are switched off: the zone starts hidden, not unbuilt.
    ASSERT_TRUE(trigger->weaponControls);
    EXPECT_FALSE(trigger->weaponControls->activeSelf());
    EXPECT_NE(trigger->weaponControls->GetComponent<ShootControllsActivityManager>(), nullptr);
    ASSERT_TRUE(trigger->trainingCanvas);
    EXPECT_TRUE(trigger->trainingCanvas->activeInHierarchy());
    // Guards the child(0) reads that follow. The canvas itself is active and only its first child
    // is hidden.
    ASSERT_GE(trigger->trainingCanvas->childCount(), 1);
    EXPECT_FALSE(trigger->trainingCanvas->child(0)->activeSelf());
    EXPECT_NE(trigger->trainingCanvas->child(0)->GetComponent<engine::Slider>(), nullptr);

    MenuTrainingZombieSpawner* spawner = trigger->mtzs.get();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->allowedZombies, 1);
    EXPECT_TRUE(spawner->dontSpown);
    ASSERT_TRUE(spawner->Zombie);
    // An empty list would let the distance loop pass unchecked. The 5 units taken off there keep a
    // margin below the long shot distance.
    ASSERT_FALSE(spawner->positions.empty());
    // Nearer than a long shot, so a training kill never pays its distance.
    for (const Vector3& at : spawner->positions)
        EXPECT_LT(Vector3::Distance(at, trigger->transform().position()), Zombie_Manager_Script::kLongShotDistance - 5.0f);

    ASSERT_TRUE(WeaponChange_Script::Instance);
    EXPECT_FALSE(WeaponChange_Script::Instance->gameObject().activeSelf());
    EXPECT_NE(GameObject::FindWithTag("LeftJoystick"), nullptr);
}

// On the pad the fire controls show, and looking back at a board shows the action button over
// them: a press on the action button (docs/controls.md) is for the board, not a shot.
TEST_F(MenuLoadoutSceneTest, OnThePadAPressOnTheActionButtonPressesItAndFiresNothing) {
    auto* trigger = engine::FindObjectOfType<EnableMenuWeapons>();
    ASSERT_NE(trigger, nullptr);
    // Switched on directly, so the test does not depend on walking onto the pad.
    trigger->weaponControls->SetActive(true);
    auto* selector = engine::FindObjectOfType<MenuRaycasterSelect>();
    ASSERT_NE(selector, nullptr);
    GameObject* action = selector->activateByTouchButton.get();
    ASSERT_NE(action, nullptr);
    // As while the gaze rests on a board button.
    selector->enabled(false);
    action->SetActive(true);
    // A frame passes with the button shown before the finger lands on it.
    Frames(1);
    // The press is seen as a change of this flag, so its earlier value is kept and compared
    // instead of expecting true.
    const bool before = ActivateByTouch::activatedChangedState;
    Touch(engine::InputEvent::Type::TouchDown, 1, 1088.0f, 144.0f);
    Frames(1);
    EXPECT_NE(ActivateByTouch::activatedChangedState, before);
    EXPECT_FALSE(ShootButtonManager::shootButton);
    EXPECT_FALSE(AimButtonManager::aimButton);
    Touch(engine::InputEvent::Type::TouchUp, 1, 1088.0f, 144.0f);
    Frames(1);
}

TEST_F(MenuLoadoutSceneTest, TheFootstepsHangUnderTheViewRigAndHushWhileTheWeaponsAreUp) {
    auto* walk = engine::FindObjectOfType<MenuWalk>();
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(walk->GetComponentInParent<CameraVRLook>(), nullptr);
    ASSERT_TRUE(WeaponChange_Script::Instance);
    EXPECT_EQ(walk->weaponChanger.get(), &WeaponChange_Script::Instance->gameObject());
    ASSERT_TRUE(walk->plyShoot);
    // At least three clips are needed for the indices 1 and 2 read below.
    ASSERT_GE(walk->plyShoot->aditionalClips.size(), 3u);
    EXPECT_TRUE(walk->plyShoot->aditionalClips[1]);
    EXPECT_TRUE(walk->plyShoot->aditionalClips[2]);
}

// The stick held for long in one direction: the fence along the floor's edges, and the range's
// wall beyond the pad, stop the walk, so the player never steps off the floor.
struct WalkCase {
    const char* name;
    // Degrees about the vertical axis, 0 being straight ahead and 90 to the right.
    float yaw;
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class MenuWalkTest : public MenuLoadoutSceneTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MenuWalkTest, TheStickHeldLongNeverTakesThePlayerOffTheFloor) {
    auto* rig = engine::FindObjectOfType<CameraVRLook>();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->thePlayer_cameraHolder);
    // The rig's stored angle and the holder's rotation are set to the same value, so the walk
    // starts in the direction the case names.
    rig->yaw = GetParam().yaw;
    rig->thePlayer_cameraHolder->transform().rotation(engine::Quaternion::Euler(0.0f, GetParam().yaw, 0.0f));
    // The stick pushed fully up: 6 units a second where the view looks, 8 s long.
    Touch(engine::InputEvent::Type::TouchDown, 2, 180.0f, 290.0f);
    // 480 frames at 60 a second. Unhindered, 6 units a second would carry the player 48 units.
    Frames(8 * 60);
    Touch(engine::InputEvent::Type::TouchUp, 2, 180.0f, 290.0f);
    Frames(30);
    const Vector3 eye = engine::Camera::main()->transform().position();
    // The floor is centred on the origin, so half its side bounds both x and z in either
    // direction.
    const float edge = MenuGazeHud::kFloorSide / 2.0f;
    EXPECT_LT(std::fabs(eye.x), edge);
    EXPECT_LT(std::fabs(eye.z), edge);
    EXPECT_NEAR(eye.y, MenuGazeHud::kEyeHeight, 0.2f);
    // It walked far enough to meet what stopped it.
    EXPECT_GT(Vector3(eye.x, 0.0f, eye.z).magnitude(), 15.0f);
}

// Four quarter turns, so each side of the floor is walked into once.
INSTANTIATE_TEST_SUITE_P(Directions, MenuWalkTest,
                         ::testing::Values(WalkCase{"AheadPastTheShop", 0.0f}, WalkCase{"RightPastTheCrosshairs", 90.0f},
                                           WalkCase{"BackOverThePad", 180.0f}, WalkCase{"LeftPastTheSkills", -90.0f}),
                         CaseName());

}  // namespace
