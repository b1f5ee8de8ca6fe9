#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/DataFixture.h"
#include "data/SceneNames.h"
#include "menu/ActivateByTouch.h"
#include "menu/CrossHair_Item_Info.h"
#include "menu/MenuPointerChange.h"
#include "menu/MenuRaycasterSelect.h"
#include "menu/ShopManager.h"
#include "menu/WeaponStats1.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServicesClient.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/window/Screen.h"
#include "scenes/GameScenes.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

namespace {

// Whole headless runs from the first scene, signed in to a local store in a temporary folder.
class ShopStoreRunTest : public DataFixture {
protected:
    void TearDown() override {
        engine::GameServices::Install(nullptr);
        ShopManager::ResetStaticState();
        ActivateByTouch::ResetStaticState();
        MenuPointerChange::ResetStaticState();
        MenuRaycasterSelect::ResetStaticState();
        DataFixture::TearDown();
    }

    // Runs the game for the seconds given, replaying the script; the check runs in the last frame.
    void Run(const std::string& script, double seconds, const std::function<void()>& beforeEnd = {}) {
        engine::LocalAccount account;
        account.accountId = "a1";
        account.displayName = "N";
        engine::GameServices::Install(std::make_unique<engine::LocalGameServicesClient>(account, folder));
        engine::Screen::SetSize(1280, 720);
        engine::Runtime runtime;
        engine::EngineConfig config;
        config.headless = true;
        engine::InputScript parsed;
        std::string error;
        ASSERT_TRUE(engine::InputScript::Parse(script, parsed, error)) << error;
        config.inputScript = std::move(parsed);
        engine::InstallSubsystems(runtime, config);
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime.LoadSceneNow(GameScenes::FirstSceneName()));
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            runtime.RunFrame(1.0 / 60.0);
            for (auto& [frame, check] : checks)
                if (frame == i) check();
        }
        if (beforeEnd) beforeEnd();
        runtime.Shutdown();
    }

    support::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    std::filesystem::path saved = folder / "a1" / "game_save_name";
    std::vector<std::pair<int, std::function<void()>>> checks;
};

// A number in the stored document: a section's field; -1 when the file or the field is missing.
double Stored(const std::filesystem::path& path, const char* section, const char* field) {
    std::optional<engine::JsonObject> document = engine::JsonObject::Parse(ReadFile(path));
    if (!document) return -1;
    const engine::JsonValue* part = document->Find(section);
    if (part == nullptr) return -1;
    const engine::JsonValue* value = part->AsObject().Find(field);
    return value != nullptr && value->IsNumber() ? value->AsNumber() : -1;
}

// The view's turn (yaw right, pitch down, in degrees) that looks from the eye at the target.
engine::Vector2 TurnTowards(engine::Vector3 eye, engine::Vector3 target) {
    const engine::Vector3 d = target - eye;
    const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
    return {yaw, pitch};
}

// Drags on the right half of the screen that turn the view by the angles given: the touch look
// turns a fifteenth of a degree per pixel at 60 frames a second. Each drag is at most 300 pixels
// wide, moved in steps a few frames apart.
void AppendTurn(std::string& script, double& time, engine::Vector2 turn) {
    constexpr float kPixelsPerDegree = 15.0f;
    float dx = turn.x * kPixelsPerDegree;
    float dy = -turn.y * kPixelsPerDegree;
    char line[96];
    while (std::fabs(dx) > 0.01f || std::fabs(dy) > 0.01f) {
        const float stepX = std::clamp(dx, -300.0f, 300.0f);
        const float stepY = std::clamp(dy, -200.0f, 200.0f);
        float x = 960.0f - stepX / 2.0f, y = 360.0f - stepY / 2.0f;
        std::snprintf(line, sizeof line, "%.2f touch down 0 %.2f %.2f\n", time, x, y);
        script += line;
        for (int i = 1; i <= 4; ++i) {
            std::snprintf(line, sizeof line, "%.2f touch move 0 %.2f %.2f\n", time + 0.05 * i, x + stepX * i / 4.0f,
                          y + stepY * i / 4.0f);
            script += line;
        }
        std::snprintf(line, sizeof line, "%.2f touch up 0 %.2f %.2f\n", time + 0.3, x + stepX, y + stepY);
        script += line;
        dx -= stepX;
        dy -= stepY;
        time += 0.4;
    }
}

// A tap on the on-screen action button (bottom right).
void AppendActionTap(std::string& script, double& time) {
    char line[96];
    std::snprintf(line, sizeof line, "%.2f touch down 1 1088 144\n%.2f touch up 1 1088 144\n", time, time + 0.1);
    script += line;
    time += 0.4;
}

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

// A crosshair's item on the wall, by id; null when the wall has none.
CrossHair_Item_Info* CrosshairItem(int id) {
    std::vector<CrossHair_Item_Info*> items;
    engine::Runtime::Current().scene().FindObjectsOfType(items);
    for (CrossHair_Item_Info* item : items)
        if (item->ID_Cross() == id) return item;
    return nullptr;
}

TEST_F(ShopStoreRunTest, TheGazeBuysACrosshairWithTheZollarsOfTheStoredGameAndTheStoreKeepsIt) {
    // A first run makes the account's saved game with Zollars in it (no play earns them), and
    // shows where the second crosshair of the wall stands.
    engine::Vector3 eye, crosshair;
    int price = -1;
    checks.emplace_back(630, [&] {
        Player_Data::Zollar(1000);
        eye = engine::Camera::main()->transform().position();
        CrossHair_Item_Info* item = CrosshairItem(1);
        ASSERT_NE(item, nullptr);
        crosshair = item->transform().position();
        price = item->crossPrice;
    });
    Run("", 11.0);
    ASSERT_EQ(Stored(saved, "Player_Data", "Zollar"), 1000);
    ASSERT_GT(price, 0);
    ASSERT_LE(price, 1000);
    checks.clear();
    ResetAll();

    std::string script;
    double time = 12.0;
    AppendTurn(script, time, TurnTowards(eye, crosshair));
    AppendActionTap(script, time);
    const int endFrame = static_cast<int>((time + 1.0) * 60.0);
    std::string label;
    Run(script, endFrame / 60.0, [&] {
        if (CrossHair_Item_Info* item = CrosshairItem(1)) label = item->priceText->text();
    });
    EXPECT_EQ(label, "Got it");
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Player_Data::Zollar(), 1000 - price);
    EXPECT_EQ(Stored(saved, "Player_Data", "Zollar"), 1000 - price);
    EXPECT_EQ(Stored(saved, "BoughtCrosshairs", "1"), 1);

    ResetAll();
    Run("", 11.0);
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Player_Data::Zollar(), 1000 - price);
}

}  // namespace
