#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/DataFixture.h"
#include "data/SceneNames.h"
#include "menu/ActivateByTouch.h"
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
#include "platform/ui/Slider.h"
#include "platform/window/Screen.h"
#include "scenes/GameScenes.h"
#include "support/TemporaryFolder.h"

namespace {

// Stands in for the player's view until it comes to the menu: a drag turns the camera, a tenth
// of a degree per pixel (right turns right, up looks up).
class DragLookStandIn : public engine::Behaviour {
public:
    void Update() override {
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (touch.phase != engine::TouchPhase::Moved) continue;
            yaw += touch.deltaPosition.x * 0.1f;
            pitch -= touch.deltaPosition.y * 0.1f;
        }
        transform().rotation(engine::Quaternion::Euler(pitch, yaw, 0.0f));
    }
    float yaw = 0.0f;
    float pitch = 0.0f;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whole headless runs from the first scene, signed in to a local store in a temporary folder, with
// the menu's view turned by the stand-in look.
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
        engine::SceneManager::AddSceneLoaded([this](const std::string& name) {
            if (name != SceneNames::kMenu) return;
            menuLoadedAt = engine::Time::unscaledTime();
            if (engine::GameObject* view = engine::GameObject::Find("View Camera")) look = view->AddComponent<DragLookStandIn>();
        });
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
    float menuLoadedAt = -1.0f;
    engine::Handle<DragLookStandIn> look;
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

// The menu opens at 10 s and shows the pistol's page a second later. The view starts straight
// ahead at the stats board; the weapon buttons stand to the left.
constexpr const char* kBuyM4DamageUpgrade = R"(
# turn left and a little down, onto the M4's weapon button
12.00 touch down 0 640 360
12.05 touch move 0 540 358
12.10 touch move 0 440 355
12.15 touch move 0 340 352
12.20 touch move 0 215 350
12.30 touch up 0 215 350
# the action button selects the M4's page
12.60 touch down 1 1088 144
12.70 touch up 1 1088 144
# turn right and up, onto the damage row's upgrade button
13.00 touch down 0 300 300
13.05 touch move 0 460 318
13.10 touch move 0 620 337
13.15 touch move 0 780 356
13.20 touch move 0 936 375
13.30 touch up 0 936 375
# the action button buys one damage step
13.60 touch down 1 1088 144
13.70 touch up 1 1088 144
)";

TEST_F(ShopStoreRunTest, TheGazeBuysTheM4DamageUpgradeTheStoreHasItNextFrameAndTheNextRunLoadsIt) {
    // A first run makes the account's saved game, and the menu's autosave stores the Shards it is given.
    checks.emplace_back(630, [] { Player_Data::Shards(5000); });
    Run("", 11.0);
    ASSERT_EQ(Stored(saved, "Player_Data", "Shards"), 5000);
    checks.clear();
    ResetAll();

    int boughtFrame = -1;
    int storedFrame = -1;
    int savedFrame = -1;
    engine::Handle<WeaponStats1> board;
    for (int frame = 13 * 60; frame < 15 * 60; ++frame) {
        checks.emplace_back(frame, [&, frame] {
            if (boughtFrame < 0 && M4_Data::Damage() == 15) boughtFrame = frame;
            if (boughtFrame >= 0 && savedFrame < 0 && Player_Data::syncedPlayer) savedFrame = frame;
            if (storedFrame < 0 && Stored(saved, "M4_Data", "Damage") == 15) storedFrame = frame;
        });
    }
    Run(kBuyM4DamageUpgrade, 15.0, [&] {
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
    // the gaze in the same frame); the store's own write lands a frame or two later.
    EXPECT_GE(savedFrame, boughtFrame);
    EXPECT_LE(savedFrame, boughtFrame + 1);
    EXPECT_GT(storedFrame, savedFrame - 1);
    EXPECT_LE(storedFrame, savedFrame + 30);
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
