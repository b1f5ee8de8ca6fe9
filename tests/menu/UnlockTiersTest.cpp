/*
 * Checks what the menu does with the player's progress: announcing new tiers and portal cores,
 * removing locks whose threshold is reached, changing a pillar's material and filling the boards.
 * The announcement manager compares the stored progress with its static last-known values; a new
 * tier leads to a delayed check that shows the panel and raises the refresh event, on which the
 * subscribed locks compare their thresholds again. Locks also compare once when the scene starts,
 * so a test sets progress before Build to exercise that path and after it to exercise the event.
 * The last tests cover a random throw and a slider that resets when shown.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/AddForcesToZollarsUI.h"
#include "menu/CanvasScoreDisplayManager.h"
#include "menu/CoreTierUnlock.h"
#include "menu/OnEnableSlider.h"
#include "menu/PlBoardLevelSlider.h"
#include "menu/PlayerBoardManager.h"
#include "menu/PortalCores_MenuNumber.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "menu/Unlocker_Menu.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"

using engine::GameObject;

namespace {

// The menu's announcement manager with its two panels and texts, and locks added by each test.
class UnlockTiersTest : public MenuFixture {
protected:
    // The last-known tier and cores and the lock count are static and outlive a scene, so they are
    // reset on both sides of a test; otherwise one test's progress would decide what the next one
    // announces.
    UnlockTiersTest() { ResetTiers(); }
    ~UnlockTiersTest() override { ResetTiers(); }
    static void ResetTiers() {
        ShowUnlockerTier_Manager::ResetStaticState();
        Unlocker_Menu::ResetStaticState();
    }

    // The extra objects are made last, inside the same load, so they start together with a manager
    // whose panels and texts are already set.
    void Build(const std::function<void()>& more = {}) {
        LoadScene("_Scene02", [this, more] {
            manager = GameObject::Create("ShowUnlockerTier_Manager")->AddComponent<ShowUnlockerTier_Manager>();
            tierPanel = GameObject::Create("Tier Panel");
            corePanel = GameObject::Create("Core Panel");
            tierPanel->SetActive(false);
            corePanel->SetActive(false);
            manager->panelAnimatedTiers = tierPanel;
            manager->panelAnimatedCores = corePanel;
            manager->tier = GameObject::Create("Tier Text")->AddComponent<engine::Text>();
            manager->core = GameObject::Create("Core Text")->AddComponent<engine::Text>();
            if (more) more();
        });
    }
    // The choice and the threshold can be set after the component is added, because the lock first
    // compares them when the scene starts.
    static Unlocker_Menu* Lock(const std::string& name, UnlockProperty choice, int unlockNumber) {
        auto* lock = GameObject::Create(name)->AddComponent<Unlocker_Menu>();
        lock->choice = choice;
        lock->unlockNumber = unlockNumber;
        return lock;
    }
    // Goes by name alone, so it cannot tell a destroyed lock from one that was never made; the
    // name has to match the one given to Lock.
    static bool Gone(const char* name) { return GameObject::Find(name) == nullptr; }
    // Counts the refresh events raised.
    int raised = 0;
    // The counter is a listener itself and adds one to listenerCount, so the tests that check that
    // number do not call it. Refreshes raised before this call are not counted.
    void CountRefreshes() { ShowUnlockerTier_Manager::OnRefreshUnlockers.AddListener([this] { ++raised; }); }

    // Plain pointers into the loaded scene, not to be used once another scene has been loaded.
    ShowUnlockerTier_Manager* manager = nullptr;
    GameObject* tierPanel = nullptr;
    GameObject* corePanel = nullptr;
};

TEST_F(UnlockTiersTest, AMenuOpenedWithTheLoadedProgressAnnouncesNothing) {
    Player_Data::Tier(4);
    ShowUnlockerTier_Manager::currentTier = 4;
    ShowUnlockerTier_Manager::currentPortalCores = Player_Data::PowerCores();
    Build();
    CountRefreshes();
    // Four seconds cover the two-second tier check twice over.
    Frames(4 * 60);
    EXPECT_FALSE(tierPanel->activeSelf());
    EXPECT_FALSE(corePanel->activeSelf());
    EXPECT_EQ(raised, 0);
}

TEST_F(UnlockTiersTest, ANewTierIsAnnouncedInRedWithinTwoSecondsAndRaisesOneRefresh) {
    // One tier behind the record, so the manager finds a difference as soon as the scene runs.
    ShowUnlockerTier_Manager::currentTier = 2;
    Player_Data::Tier(3);
    Build([] {
        Lock("Tier 3 Lock", UnlockProperty::Tier, 3);
        Lock("Tier 4 Lock", UnlockProperty::Tier, 4);
    });
    CountRefreshes();
    // The lock that opens at 3 goes when the scene starts; it is the tier change's lock too.
    Frames(1);
    EXPECT_TRUE(Gone("Tier 3 Lock"));
    EXPECT_FALSE(tierPanel->activeSelf());
    // Two seconds for the delayed check plus two frames of slack.
    Frames(2 * 60 + 2);
    EXPECT_TRUE(tierPanel->activeSelf());
    EXPECT_EQ(manager->tier->text(), "Tier 3");
    EXPECT_EQ(manager->tier->color(), engine::Color::red());
    EXPECT_EQ(ShowUnlockerTier_Manager::currentTier, 3);
    // The difference is gone once currentTier has caught up, so three more seconds must not bring
    // a second refresh. The other lock stays because 3 is below its 4.
    Frames(3 * 60);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Gone("Tier 4 Lock"));
}

TEST_F(UnlockTiersTest, ATierWonWhileTheMenuRunsOpensTheLocksSubscribedThen) {
    Build([] { Lock("HardCore Lock", UnlockProperty::Tier, 11); });
    Frames(4 * 60);
    // Shows that the lock outlived the scene start, so its going later can only come from the
    // refresh.
    ASSERT_FALSE(Gone("HardCore Lock"));
    Player_Data::Tier(11);
    Frames(2 * 60 + 2);
    EXPECT_TRUE(Gone("HardCore Lock"));
    EXPECT_EQ(manager->tier->text(), "Tier 11");
}

TEST_F(UnlockTiersTest, APortalCoreIsAnnouncedInBlueNextFrameAndOpensNoLockUntilTheNextTier) {
    Build([] { Lock("Core Lock", UnlockProperty::PowerCores, 1); });
    CountRefreshes();
    Frames(4 * 60);
    Player_Data::PowerCores(0);  // one more core
    Frames(1);
    EXPECT_TRUE(corePanel->activeSelf());
    EXPECT_EQ(manager->core->text(), "Portal Cores 1");
    EXPECT_EQ(manager->core->color(), engine::Color::blue());
    // The lock's threshold of 1 is already met here, but a core raises no refresh, so nothing
    // makes the lock compare again.
    Frames(3 * 60);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Gone("Core Lock"));
    // The new tier matters only for the refresh it raises; the lock still compares its cores, 1
    // against 1.
    Player_Data::Tier(1);
    Frames(2 * 60 + 2);
    EXPECT_TRUE(Gone("Core Lock"));
}

// The check is asked for once while the difference stands, not once per frame.
TEST_F(UnlockTiersTest, ATierDifferenceKeepsOneCheckPending) {
    Build();
    Frames(4 * 60);
    Player_Data::Tier(5);
    Frames(60);
    EXPECT_TRUE(manager->IsInvoking(ShowUnlockerTier_Manager::kTierCheck));
    // This makes 122 frames since the change, past the two seconds. Had every frame asked for a
    // check of its own, one would still be pending now.
    Frames(62);
    EXPECT_FALSE(manager->IsInvoking(ShowUnlockerTier_Manager::kTierCheck));
    EXPECT_EQ(manager->tier->text(), "Tier 5");
}

TEST_F(UnlockTiersTest, ALockThatGoesDuringTheRefreshLeavesTheOthersTheirTurn) {
    Build([] {
        // All four open at the same tier, so each one leaves the event while it is being raised.
        // If a removal shifted the listeners under the running loop, some locks would be skipped
        // and stay.
        for (int i = 0; i < 4; ++i) Lock("Lock " + std::to_string(i), UnlockProperty::Tier, 2);
    });
    Frames(4 * 60);
    Player_Data::Tier(2);
    Frames(2 * 60 + 2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Gone(("Lock " + std::to_string(i)).c_str())) << i;
    EXPECT_EQ(ShowUnlockerTier_Manager::OnRefreshUnlockers.listenerCount(), 0);
}

TEST_F(UnlockTiersTest, LocksLeaveTheEventWhenTheyAreDisabledDestroyedOrTheirSceneGoes) {
    Unlocker_Menu* hidden = nullptr;
    Unlocker_Menu* destroyed = nullptr;
    Build([&] {
        // The threshold of 9 is out of reach here, so no lock goes by itself and each drop in the
        // count has a single cause.
        hidden = Lock("Hidden Lock", UnlockProperty::Tier, 9);
        destroyed = Lock("Destroyed Lock", UnlockProperty::Tier, 9);
        Lock("Kept Lock", UnlockProperty::Tier, 9);
    });
    Frames(1);
    EXPECT_EQ(ShowUnlockerTier_Manager::OnRefreshUnlockers.listenerCount(), 3);
    EXPECT_EQ(Unlocker_Menu::numberOfUnlockers, 3);
    hidden->gameObject().SetActive(false);
    engine::Object::Destroy(&destroyed->gameObject());
    // The frame lets Destroy take effect; of three listeners only the kept lock's is then left.
    Frames(1);
    EXPECT_EQ(ShowUnlockerTier_Manager::OnRefreshUnlockers.listenerCount(), 1);
    LoadScene("Elsewhere", [] {});
    EXPECT_EQ(ShowUnlockerTier_Manager::OnRefreshUnlockers.listenerCount(), 0);
    EXPECT_FALSE(ShowUnlockerTier_Manager::Instance);
    // A tier announced in the next menu finds no handler of the old one.
    ShowUnlockerTier_Manager::OnRefreshUnlockers.Invoke();
}

// The progress to set, the lock's threshold and whether it should open. The choice is a plain int
// so that the table can also hold 2, which matches no kind of lock.
struct ThresholdCase {
    const char* name;
    int choice;  // a value of UnlockProperty, or one no lock knows
    int mission, cores, tier;
    int unlockNumber;
    bool opens;
};

class LockThresholdTest : public UnlockTiersTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(LockThresholdTest, TheLockGoesWhenTheSceneStartsExactlyWhenItsValueReachesTheThreshold) {
    const ThresholdCase& c = GetParam();
    Player_Data::Mission(c.mission);
    // Each call adds one core whatever its argument, so the loop runs once per core wanted.
    for (int i = 0; i < c.cores; ++i) Player_Data::PowerCores(0);
    Player_Data::Tier(c.tier);
    // The last-known values are set to the same progress, so the manager sees no difference and
    // only the comparison at scene start can remove the lock.
    ShowUnlockerTier_Manager::currentTier = c.tier;
    ShowUnlockerTier_Manager::currentPortalCores = c.cores;
    Build([&c] { Lock("Lock", static_cast<UnlockProperty>(c.choice), c.unlockNumber); });
    Frames(1);
    EXPECT_EQ(Gone("Lock"), c.opens);
}

// The choices are 0 for mission, 1 for cores and 3 for tier. The rows just below a threshold give
// the other values high numbers: TierBelow has 5 missions and 5 cores against a threshold of 3, so
// a lock reading the wrong value would open.
INSTANTIATE_TEST_SUITE_P(Cases, LockThresholdTest,
                         ::testing::Values(ThresholdCase{"ZeroOpensAtOnce", 3, 0, 0, 0, 0, true},
                                           ThresholdCase{"TierBelow", 3, 5, 5, 2, 3, false},
                                           ThresholdCase{"TierAt", 3, 0, 0, 3, 3, true},
                                           ThresholdCase{"TierAbove", 3, 0, 0, 12, 11, true},
                                           ThresholdCase{"MissionBelow", 0, 0, 9, 9, 1, false},
                                           ThresholdCase{"MissionAt", 0, 1, 0, 0, 1, true},
                                           ThresholdCase{"CoresBelow", 1, 9, 2, 9, 3, false},
                                           ThresholdCase{"CoresAt", 1, 0, 3, 0, 3, true},
                                           ThresholdCase{"UnknownChoiceNeverOpens", 2, 9, 9, 9, 0, false}),
                         CaseName());

// How many materials the renderer starts with, from 0 to 2 because the test has two names for
// them, and the names expected in order afterwards.
struct MaterialCase {
    const char* name;
    int materials;  // on the renderer before
    int tier;
    std::vector<const char*> after;
};

class CoreTierUnlockTest : public UnlockTiersTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(CoreTierUnlockTest, TheUnlockMaterialGoesFirstOnceTheTierIsReached) {
    const MaterialCase& c = GetParam();
    Player_Data::Tier(c.tier);
    engine::MeshRenderer* surface = nullptr;
    Build([&] {
        GameObject* holder = GameObject::Create("Pillar");
        auto* unlock = holder->AddComponent<CoreTierUnlock>();
        unlock->unlockAtTier = 2;
        unlock->addUnlockMaterial = engine::Material::Create();
        unlock->addUnlockMaterial->name("gold");
        GameObject* stone = GameObject::Create("Stone");
        // The renderer sits on a child, so the unlock has to search below its own object.
        stone->transform().SetParent(&holder->transform(), false);
        surface = stone->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> present;
        const char* names[] = {"stone", "band"};
        for (int i = 0; i < c.materials; ++i) {
            present.push_back(engine::Material::Create());
            present.back()->name(names[i]);
        }
        surface->sharedMaterials(present);
    });
    Frames(1);
    std::vector<std::string> after;
    for (const auto& material : surface->sharedMaterials()) after.push_back(material->name());
    EXPECT_EQ(after, std::vector<std::string>(c.after.begin(), c.after.end()));
}

// With two materials the first is replaced: stone, band becomes gold, band. With one, it moves to
// second place instead: stone becomes gold, stone. The pillar unlocks at tier 2, so tier 1 changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, CoreTierUnlockTest,
                         ::testing::Values(MaterialCase{"BelowTheTier", 2, 1, {"stone", "band"}},
                                           MaterialCase{"AtTheTier", 2, 2, {"gold", "band"}},
                                           MaterialCase{"OneMaterialStaysSecond", 1, 2, {"gold", "stone"}},
                                           MaterialCase{"NoMaterialGetsTheUnlockAlone", 0, 5, {"gold"}}),
                         CaseName());

TEST_F(UnlockTiersTest, ARendererlessUnlockOnlyWarns) {
    Player_Data::Tier(3);
    // Tier 3 is past the threshold of 1, so the unlock does go on to look for a renderer and finds
    // none.
    Build([] { GameObject::Create("Bare")->AddComponent<CoreTierUnlock>()->unlockAtTier = 1; });
    Frames(1);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_FALSE(warnings.empty());
}

TEST_F(UnlockTiersTest, TheBoardsFollowTheRecordOrKeepTheValuesOfTheSceneStart) {
    PlayerBoardManager* board = nullptr;
    CanvasScoreDisplayManager* balances = nullptr;
    engine::Text* startCores = nullptr;
    engine::Slider* kills = nullptr;
    // KillCount(0) adds one kill per call, so the record holds 3 before the menu opens.
    for (int i = 0; i < 3; ++i) Player_Data::KillCount(0);
    Build([&] {
        auto text = [](const char* name) { return GameObject::Create(name)->AddComponent<engine::Text>(); };
        board = GameObject::Create("Board")->AddComponent<PlayerBoardManager>();
        board->skillTier = text("Tier");
        board->totalKills = text("Kills");
        board->highestHeadStreak = text("Streak");
        board->lazyModeTopKills = text("Lazy");
        board->bestSurvivalTime = text("Survival");
        balances = GameObject::Create("Balances")->AddComponent<CanvasScoreDisplayManager>();
        balances->zollars = text("Zollars");
        balances->shards = text("Shards");
        startCores = text("Start Cores");
        startCores->gameObject().AddComponent<PortalCores_MenuNumber>()->portalCOres = startCores;
        kills = GameObject::Create("Kill Bar")->AddComponent<engine::Slider>();
        // The range is widened so that a value of 3 fits on the bar.
        kills->maxValue(1000.0f);
        kills->gameObject().AddComponent<PlBoardLevelSlider>()->levelSlider = kills;
    });
    Frames(1);
    EXPECT_EQ(board->totalKills->text(), "3");
    EXPECT_FLOAT_EQ(kills->value(), 3.0f);
    EXPECT_EQ(startCores->text(), "0");
    Player_Data::Tier(7);
    Player_Data::Zollar(250);
    Player_Data::HighestHeadStreak(12);
    Player_Data::LazyModeTopKills(40);
    Player_Data::HCBestSurvivalTime(95);
    // A fourth kill and a first core, which the board must show while the bar and the start text
    // keep 3 and 0.
    Player_Data::KillCount(0);
    Player_Data::PowerCores(0);
    Frames(1);
    EXPECT_EQ(board->skillTier->text(), "7");
    EXPECT_EQ(board->totalKills->text(), "4");
    EXPECT_EQ(board->highestHeadStreak->text(), "12");
    EXPECT_EQ(board->lazyModeTopKills->text(), "40");
    EXPECT_EQ(board->bestSurvivalTime->text(), "95");
    EXPECT_EQ(balances->zollars->text(), "250");
    // The test never sets shards, so this is the balance the record starts with.
    EXPECT_EQ(balances->shards->text(), "500");
    EXPECT_EQ(startCores->text(), "0");
    EXPECT_FLOAT_EQ(kills->value(), 3.0f);
}

TEST_F(UnlockTiersTest, TheZollarThrowStaysInItsInvertedRanges) {
    // A fixed seed gives the same 2000 throws in each run, so the check that every end turns up
    // cannot fail by chance.
    engine::Random::InitState(7);
    bool sawEnds[4] = {false, false, false, false};
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 f = AddForcesToZollarsUI::ThrowFactors();
        ASSERT_GE(f.x, -9.0f);
        ASSERT_LE(f.x, -1.0f);
        ASSERT_GE(f.y, -5.0f);
        ASSERT_LE(f.y, -1.0f);
        // Exact comparison is meant here: both ends belong to the range and have to be drawn
        // themselves, not merely approached.
        sawEnds[0] |= f.x == -9.0f;
        sawEnds[1] |= f.x == -1.0f;
        sawEnds[2] |= f.y == -5.0f;
        sawEnds[3] |= f.y == -1.0f;
    }
    for (bool seen : sawEnds) EXPECT_TRUE(seen);
}

TEST_F(UnlockTiersTest, TheSliderShowsFortyWheneverItAppears) {
    OnEnableSlider* watcher = nullptr;
    engine::Slider* slider = nullptr;
    Build([&] {
        slider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
        slider->maxValue(100.0f);
        watcher = slider->gameObject().AddComponent<OnEnableSlider>();
    });
    Frames(1);
    slider->value(90.0f);
    slider->gameObject().SetActive(false);
    // No frame runs before the checks, so the value has to be set within the activation itself.
    slider->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 40.0f);
    EXPECT_FLOAT_EQ(watcher->sliderValue, 40.0f);
}

}  // namespace
