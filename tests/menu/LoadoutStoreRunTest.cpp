#include <cmath>
#include <string>

#include "StoreRunFixture.h"
#include "combat/WeaponChange_Script.h"
#include "menu/EquipperButtonsManager.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/MenuLoadoutBoards.h"
#include "scenes/MenuTrainingZone.h"
#include "world/ScoringManager.h"
#include "world/Zombie_Manager_Script.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A press of the stick (bottom left) that far up from its middle, held for the seconds given:
// up walks where the view looks, down walks back.
void AppendWalk(std::string& script, double& time, float up, double seconds) {
    char line[128];
    std::snprintf(line, sizeof line, "%.2f touch down 2 180 %.2f\n%.2f touch up 2 180 %.2f\n", time, 180.0f + up,
                  time + seconds, 180.0f + up);
    script += line;
    time += seconds + 0.2;
}

// The fire button of the training zone held down for the seconds given.
void AppendFire(std::string& script, double& time, double seconds) {
    char line[128];
    std::snprintf(line, sizeof line, "%.2f touch down 3 1120 220\n%.2f touch up 3 1120 220\n", time, time + seconds);
    script += line;
    time += seconds + 0.2;
}

// The turn from one view to another, the yaw the short way round.
Vector2 Delta(Vector2 to, Vector2 from) { return {std::remainder(to.x - from.x, 360.0f), to.y - from.y}; }

class LoadoutStoreRunTest : public StoreRunFixture {};

TEST_F(LoadoutStoreRunTest, EquipsAnOwnedWeaponTrainsWithItAndTheStoreHoldsTheSlot) {
    // A first run makes the account's saved game with the M4 owned, and shows where the M4's
    // loadout row and the primary equip button are.
    Vector3 eye, m4Row, primaryButton, boardRight;
    checks.emplace_back(620, [&] {
        M4_Data::_buyWeaponDefault = true;
        Player_Data::Shards(100);  // marks the record unsaved, so the autosave stores the M4 too
    });
    checks.emplace_back(630, [&] {
        ASSERT_NE(engine::GameObject::Find("M4 Item"), nullptr) << "the owned M4 has no loadout row";
        eye = engine::Camera::main()->transform().position();
        m4Row = engine::GameObject::Find("M4 Item")->transform().position();
        primaryButton = EquipperButtonsManager::Instance->equipButtons[0]->transform().position();
        boardRight = engine::GameObject::Find("Loadout Board")->transform().right();
    });
    Run("", 11.0);
    ASSERT_EQ(Stored(saved, "Player_Data", "PrimaryWeaponSlot"), 0);
    checks.clear();
    ResetAll();

    // The menu opens at 10 s. Turn round to the training range and walk up to the pad; look left
    // at the M4's row, then right onto the button column and up it to the primary button, and
    // press (the gaze never leaves the row and the column, so the buttons stay shown); turn back
    // to the range and step onto the pad.
    std::string script;
    double time = 12.0;
    AppendTurn(script, time, Vector2{180.0f, 0.0f});
    const float toBoard = -MenuLoadoutBoards::kPosition.z;
    AppendWalk(script, time, 80.0f, toBoard / 6.0);
    const Vector3 beforePad = eye + Vector3{0.0f, 0.0f, -toBoard};
    const Vector2 range{180.0f, 0.0f};
    const Vector2 toRow = TurnTowards(beforePad, m4Row);
    AppendTurn(script, time, Delta(toRow, range));
    const float acrossToColumn = (MenuLoadoutBoards::kRowWidth + MenuLoadoutBoards::kButtonWidth) / 2.0f *
                                 MenuBoardKit::kBoardScale;
    const Vector2 toColumn = TurnTowards(beforePad, m4Row + boardRight * acrossToColumn);
    AppendTurn(script, time, Delta(toColumn, toRow));
    const std::string lookingAtTheButtons = script;
    const double buttonsShown = time;
    const Vector2 toButton = TurnTowards(beforePad, primaryButton);
    AppendTurn(script, time, Delta(toButton, toColumn));
    AppendActionTap(script, time);
    AppendTurn(script, time, Delta(range, toButton));
    const double walkIn = time;
    AppendWalk(script, time, 80.0f, (MenuTrainingZone::kPadCentre.z + toBoard) / -6.0);
    // The first zombie comes two frames after the pad is reached and walks up slowly.
    time += 1.5;

    // Runs as far as the script goes show where the nearest standing zombie's head is then: aim
    // there and fire half a second, again and again until one falls. Every run starts the random
    // numbers alike, so the zombies come and move the same way in each; each run equips the M4
    // too, so the store is put back as the first run left it.
    const auto seeded = [] { engine::Random::InitState(7); };
    // Beside the account's folder, where the store never looks.
    const std::filesystem::path kept = folder / "kept";
    std::filesystem::copy(folder / "a1", kept, std::filesystem::copy_options::recursive);
    Vector2 view = range;
    double fireFrom = -1.0;
    bool fallen = false;
    for (int burst = 0; burst < 12 && !fallen; ++burst) {
        Vector3 eyeNow, head;
        bool headSeen = false;
        float nearest = 1e9f;
        checks.clear();
        checks.emplace_back(0, seeded);
        checks.emplace_back(static_cast<int>(time * 60.0), [&] {
            eyeNow = engine::Camera::main()->transform().position();
            for (engine::GameObject* h : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kHeadTag)) {
                auto* zombie = h->GetComponentInParent<Zombie_Manager_Script>();
                if (zombie == nullptr) continue;
                if (zombie->alreadyDown) {
                    fallen = true;
                    continue;
                }
                const float distance = Vector3::Distance(h->transform().position(), eyeNow);
                if (distance < nearest) {
                    nearest = distance;
                    head = h->transform().position();
                    headSeen = true;
                }
            }
        });
        ResetAll();
        Run(script, time + 0.1);
        if (fallen) break;
        ASSERT_TRUE(headSeen) << "no training zombie came";
        // The body, a little under the head, is the bigger mark.
        const Vector2 toZombie = TurnTowards(eyeNow, head - Vector3{0.0f, 0.3f, 0.0f});
        AppendTurn(script, time, Delta(toZombie, view));
        view = toZombie;
        if (fireFrom < 0.0) fireFrom = time;
        AppendFire(script, time, 0.5);
    }
    ASSERT_TRUE(fallen) << "the bursts never brought a training zombie down";
    checks.clear();
    ResetAll();
    std::filesystem::remove_all(folder / "a1");
    std::filesystem::copy(kept, folder / "a1", std::filesystem::copy_options::recursive);
    ASSERT_EQ(Stored(saved, "Player_Data", "PrimaryWeaponSlot"), 0);

    const double walkOut = time;
    AppendWalk(script, time, -80.0f, 0.8);
    const int endFrame = static_cast<int>((time + 2.0) * 60.0);

    checks.emplace_back(0, seeded);
    int equippedFrame = -1, armedFrame = -1, killFrame = -1, putAwayFrame = -1;
    bool headShot = false;
    for (int frame = 12 * 60; frame < endFrame; ++frame) {
        checks.emplace_back(frame, [&, frame] {
            auto* holder = WeaponChange_Script::Instance.get();
            const bool armed = holder != nullptr && holder->gameObject().activeSelf();
            if (equippedFrame < 0 && Player_Data::PrimaryWeaponSlot() == 4) equippedFrame = frame;
            if (armedFrame < 0 && armed) armedFrame = frame;
            // A bullet in the head raises the streak; one in the body takes health.
            if (ScoringManager::consecutiveHeadshots > 0) headShot = true;
            if (killFrame < 0 && armed) {
                for (engine::GameObject* h : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kHeadTag)) {
                    auto* zombie = h->GetComponentInParent<Zombie_Manager_Script>();
                    if (zombie != nullptr && zombie->alreadyDown && (headShot || zombie->zombieHealth < 100))
                        killFrame = frame;
                }
            }
            if (armedFrame >= 0 && putAwayFrame < 0 && !armed) putAwayFrame = frame;
        });
    }
    Run(script, endFrame / 60.0, [&] { EXPECT_EQ(Player_Data::PrimaryWeaponSlot(), 4); });
    ASSERT_GE(equippedFrame, 0) << "the gaze never equipped the M4";
    EXPECT_LT(equippedFrame, static_cast<int>(walkIn * 60.0));
    ASSERT_GE(armedFrame, 0) << "the player never reached the training zone";
    EXPECT_GE(armedFrame, static_cast<int>(walkIn * 60.0));
    ASSERT_GE(killFrame, 0) << "no training zombie was shot dead";
    EXPECT_GT(killFrame, static_cast<int>(fireFrom * 60.0));
    ASSERT_GE(putAwayFrame, 0) << "walking off the pad did not put the weapons away";
    EXPECT_GE(putAwayFrame, static_cast<int>(walkOut * 60.0));
    EXPECT_EQ(Stored(saved, "Player_Data", "PrimaryWeaponSlot"), 4);

    // The next run starts with the M4 in the primary slot.
    ResetAll();
    Run("", 11.0);
    EXPECT_EQ(Player_Data::PrimaryWeaponSlot(), 4);

    // Pictures of the loadout with its buttons up and of the training zone while firing, drawn
    // offscreen, when GRAVENMOOR_MENU_SHOTS names a folder for them.
    const char* shots = std::getenv("GRAVENMOOR_MENU_SHOTS");
    if (shots == nullptr) return;
    const std::filesystem::path pictures(shots);
    const std::pair<std::string, std::pair<const std::string*, double>> takes[] = {
        {"loadout.png", {&lookingAtTheButtons, buttonsShown + 0.2}}, {"training.png", {&script, fireFrom + 0.4}}};
    for (const auto& [name, take] : takes) {
        ResetAll();
        std::filesystem::remove_all(folder / "a1");
        std::filesystem::copy(kept, folder / "a1", std::filesystem::copy_options::recursive);
        checks.clear();
        checks.emplace_back(0, seeded);
        Run(*take.first, take.second, {}, (pictures / name).string());
    }
}

}  // namespace
