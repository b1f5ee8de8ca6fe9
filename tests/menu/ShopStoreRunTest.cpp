#include "StoreRunFixture.h"
#include "menu/WeaponStats1.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace {

class ShopStoreRunTest : public StoreRunFixture {};

TEST_F(ShopStoreRunTest, TheGazeBuysTheM4DamageUpgradeTheStoreHasItNextFrameAndTheNextRunLoadsIt) {
    // A first run makes the account's saved game, and the menu's autosave stores the Shards it is
    // given. It also shows where the M4's weapon button and the damage row's upgrade button are.
    engine::Vector3 eye, m4Button, damageButton;
    checks.emplace_back(630, [&] {
        Player_Data::Shards(5000);
        eye = engine::Camera::main()->transform().position();
        m4Button = engine::GameObject::Find("M4")->transform().position();
        WeaponStats1* board = engine::FindObjectOfType<WeaponStats1>();
        for (int i = 0; i < board->damage->transform().childCount(); ++i) {
            engine::Transform* part = board->damage->transform().GetChild(i);
            if (part->gameObject().GetComponent<engine::Button>() != nullptr) damageButton = part->position();
        }
    });
    Run("", 11.0);
    ASSERT_EQ(Stored(saved, "Player_Data", "Shards"), 5000);
    checks.clear();
    ResetAll();

    // The menu opens at 10 s and shows the pistol's page a second later; the view starts straight
    // ahead. Turn onto the M4's button, select its page, turn onto the damage upgrade, buy it.
    std::string script;
    double time = 12.0;
    const engine::Vector2 toM4 = TurnTowards(eye, m4Button);
    AppendTurn(script, time, toM4);
    AppendActionTap(script, time);
    AppendTurn(script, time, TurnTowards(eye, damageButton) - toM4);
    AppendActionTap(script, time);
    const int endFrame = static_cast<int>((time + 1.0) * 60.0);

    int boughtFrame = -1;
    int storedFrame = -1;
    int savedFrame = -1;
    engine::Handle<WeaponStats1> board;
    for (int frame = 12 * 60; frame < endFrame; ++frame) {
        checks.emplace_back(frame, [&, frame] {
            if (boughtFrame < 0 && M4_Data::Damage() == 15) boughtFrame = frame;
            if (boughtFrame >= 0 && savedFrame < 0 && Player_Data::syncedPlayer) savedFrame = frame;
            if (storedFrame < 0 && Stored(saved, "M4_Data", "Damage") == 15) storedFrame = frame;
        });
    }
    Run(script, endFrame / 60.0, [&] {
        EXPECT_EQ(ShopManager::weaponInfo, "M4Info");
        EXPECT_EQ(ShopManager::weaponProperty, "Damage");
        WeaponStats1* shown = WeaponStats1::Tagged("M4Info");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->damageCurrent, 15);
        ASSERT_TRUE(shown->damage);
        EXPECT_FLOAT_EQ(shown->damage->currentValueSlider->value(), 15.0f);
    });
    ASSERT_GE(boughtFrame, 0) << "the gaze never bought the upgrade";
    // The autosave hands the whole record to the store by the next frame (the shop may run after
    // the gaze in the same frame). The store writes on its own thread, so when the file lands
    // depends on the machine (a frame or two here, dozens under the sanitizers): it is only never
    // before the hand-over, and the store holds it once the run is over.
    EXPECT_GE(savedFrame, boughtFrame);
    EXPECT_LE(savedFrame, boughtFrame + 1);
    if (storedFrame >= 0) {
        EXPECT_GE(storedFrame, savedFrame);
    }
    EXPECT_EQ(Stored(saved, "M4_Data", "Damage"), 15);
    EXPECT_EQ(M4_Data::Damage(), 15);
    EXPECT_EQ(Player_Data::Shards(), 4500);
    EXPECT_EQ(Stored(saved, "Player_Data", "Shards"), 4500);
    EXPECT_EQ(Glock_Data::Damage(), 10);

    ResetAll();
    Run("", 11.0);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_EQ(M4_Data::Damage(), 15);
    EXPECT_EQ(Player_Data::Shards(), 4500);
}

}  // namespace
