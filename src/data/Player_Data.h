#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonObject.h"

// The player record: currencies, tier and portal cores, statistics, loadout, supply box, crosshairs,
// the signed-in identity, the counters of the fight in progress and the two persistence marks.
// Class-wide state only; it lives for the whole process.
class Player_Data {
public:
    // Held until sign-in gives the account's id or the offline id; neither can look like this.
    static constexpr const char* kPlaceholderPlayerId = "No player yet";

private:
    // Every field, as a fresh process has it, in the game's declaration order.
    struct State {
        std::string _player = kPlaceholderPlayerId;
        std::string Category = "Player_Data";
        // The unsaved mark, inverted: false means changes not yet handed to the cloud saver.
        bool syncedPlayer = true;
        bool newProperty = false;
        engine::JsonObject allItems;
        engine::JsonObject outputPlayerJson;
        engine::JsonObject crossHairOutputJson;
        // Owned flag per weapon id 1 to 7 (index 0 unused); as fresh as the last CheckBoughtWeapons.
        std::array<bool, 8> boughtWeapons{};
        std::array<bool, 3> checkAttachments{};
        std::optional<std::string> _googleGamesUserName;
        bool settingDefaults = false;
        bool couchPotato = false;
        int _level = 1;
        int _mission = 0;
        bool _playerCreated = false;
        int _hitPoints = 100;
        int _killCount = 0;
        int _inLevelKills = 0;
        int _inLevelHeadshots = 0;
        int _inLevelLMHeadStreak = 0;
        int _highestHeadStreak = 0;
        float _skillPoints = 0.0f;
        int _skillUpgradePoints = 0;
        std::vector<int> _boughtCrosshairs;
        float _sniperDumping = 0.0f;
        int _hitPointsDefault = 100;
        int _nextLevelKillCountDefault = 10;
        int _zollarsDefault = 0;
        int _shardsDefault = 500;
        int _powerCoresDefault = 0;
        int _missionDefault = 0;
        int _totalHeadShotsDefault = 0;
        int _victoryPointDefault = 0;
        int _totalKillScoreDefault = 0;
        int _equipSecondaryWeaponDefault = 0;
        int _equipPrimaryWeaponDefault = 0;
        int _equipSpareWeaponDefault = 0;
        int _maxAmmoCaryDefault = 150;
        int _skillTierUnlockedDefault = 0;
        std::vector<int> _boughtCrosshairsDefault{0};
        int _supplyBoxAmmoDefault = 30;
        int _supplyBoxBaseDefault = 10;
        int _supplyBoxPermaLevelDefault = 1;
        int _baseHitpointsDefault = 200;
        int _baseRepairDifference = 0;
        int _powerCores_ToSpendDefault = 0;
        // The loaded mark: set once a stored document has been applied; never cleared.
        bool _Loaded = false;
        int _HCBestSurvivalTimeDefault = 0;
        int _lazyModeTopKillsDefault = 0;
    };
    static State state;

public:
    // The game's names for the fields.
    static inline auto& _player = state._player;
    static inline auto& Category = state.Category;
    static inline auto& syncedPlayer = state.syncedPlayer;
    static inline auto& newProperty = state.newProperty;
    static inline auto& allItems = state.allItems;
    static inline auto& outputPlayerJson = state.outputPlayerJson;
    static inline auto& crossHairOutputJson = state.crossHairOutputJson;
    static inline auto& boughtWeapons = state.boughtWeapons;
    static inline auto& checkAttachments = state.checkAttachments;
    static inline auto& _googleGamesUserName = state._googleGamesUserName;
    static inline auto& settingDefaults = state.settingDefaults;
    static inline auto& couchPotato = state.couchPotato;
    static inline auto& _level = state._level;
    static inline auto& _mission = state._mission;
    static inline auto& _playerCreated = state._playerCreated;
    static inline auto& _hitPoints = state._hitPoints;
    static inline auto& _killCount = state._killCount;
    static inline auto& _inLevelKills = state._inLevelKills;
    static inline auto& _inLevelHeadshots = state._inLevelHeadshots;
    static inline auto& _inLevelLMHeadStreak = state._inLevelLMHeadStreak;
    static inline auto& _highestHeadStreak = state._highestHeadStreak;
    static inline auto& _skillPoints = state._skillPoints;
    static inline auto& _skillUpgradePoints = state._skillUpgradePoints;
    static inline auto& _boughtCrosshairs = state._boughtCrosshairs;
    static inline auto& _sniperDumping = state._sniperDumping;
    static inline auto& _hitPointsDefault = state._hitPointsDefault;
    static inline auto& _nextLevelKillCountDefault = state._nextLevelKillCountDefault;
    static inline auto& _zollarsDefault = state._zollarsDefault;
    static inline auto& _shardsDefault = state._shardsDefault;
    static inline auto& _powerCoresDefault = state._powerCoresDefault;
    static inline auto& _missionDefault = state._missionDefault;
    static inline auto& _totalHeadShotsDefault = state._totalHeadShotsDefault;
    static inline auto& _victoryPointDefault = state._victoryPointDefault;
    static inline auto& _totalKillScoreDefault = state._totalKillScoreDefault;
    static inline auto& _equipSecondaryWeaponDefault = state._equipSecondaryWeaponDefault;
    static inline auto& _equipPrimaryWeaponDefault = state._equipPrimaryWeaponDefault;
    static inline auto& _equipSpareWeaponDefault = state._equipSpareWeaponDefault;
    static inline auto& _maxAmmoCaryDefault = state._maxAmmoCaryDefault;
    static inline auto& _skillTierUnlockedDefault = state._skillTierUnlockedDefault;
    static inline auto& _boughtCrosshairsDefault = state._boughtCrosshairsDefault;
    static inline auto& _supplyBoxAmmoDefault = state._supplyBoxAmmoDefault;
    static inline auto& _supplyBoxBaseDefault = state._supplyBoxBaseDefault;
    static inline auto& _supplyBoxPermaLevelDefault = state._supplyBoxPermaLevelDefault;
    static inline auto& _baseHitpointsDefault = state._baseHitpointsDefault;
    static inline auto& _baseRepairDifference = state._baseRepairDifference;
    static inline auto& _powerCores_ToSpendDefault = state._powerCores_ToSpendDefault;
    static inline auto& _Loaded = state._Loaded;
    static inline auto& _HCBestSurvivalTimeDefault = state._HCBestSurvivalTimeDefault;
    static inline auto& _lazyModeTopKillsDefault = state._lazyModeTopKillsDefault;

    // Properties. A setter marks the record unsaved and stores, unless its comment says otherwise.
    static const std::string& Player() { return _player; }
    static void Player(std::string value);  // leaves the unsaved mark alone
    static int KillCount() { return _killCount; }
    static void KillCount(int ignored);  // one more kill, and one more point of kill score
    static std::string GoogleGamesUserName();
    static int Zollar() { return _zollarsDefault; }
    static void Zollar(int value) { Store(_zollarsDefault, value); }
    static int Shards() { return _shardsDefault; }
    static void Shards(int value) { Store(_shardsDefault, value); }
    static float SniperDumping() { return 40.0f; }
    static int Tier() { return _skillTierUnlockedDefault; }
    static void Tier(int value) { Store(_skillTierUnlockedDefault, value); }
    static int PowerCores_ToSpend() { return _powerCores_ToSpendDefault; }
    static void PowerCores_ToSpend(int value) { Store(_powerCores_ToSpendDefault, value); }
    static int PowerCores() { return _powerCoresDefault; }
    static void PowerCores(int ignored);  // one more core won, and one more to spend
    static int Mission() { return _missionDefault; }
    static void Mission(int value) { Store(_missionDefault, value); }
    static int TotalHeadShots() { return _totalHeadShotsDefault; }
    static void TotalHeadShots(int value) { Store(_totalHeadShotsDefault, value); }
    static int HighestHeadStreak() { return _highestHeadStreak; }
    static void HighestHeadStreak(int value);  // only a new best is stored (and marks)
    static int BaseRepairDifference() { return _baseRepairDifference; }
    static void BaseRepairDifference(int value) { Store(_baseRepairDifference, value); }
    static int VictoryPoint() { return _victoryPointDefault; }
    static void VictoryPoint(int value) { Store(_victoryPointDefault, value); }
    static int HCBestSurvivalTime() { return _HCBestSurvivalTimeDefault; }
    static void HCBestSurvivalTime(int value) { Store(_HCBestSurvivalTimeDefault, value); }
    static int LazyModeTopKills() { return _lazyModeTopKillsDefault; }
    static void LazyModeTopKills(int value) { Store(_lazyModeTopKillsDefault, value); }
    static int TotalKillScore() { return _totalKillScoreDefault; }
    static void TotalKillScore(int value) { Store(_totalKillScoreDefault, value); }
    static int SecondaryWeaponSlot() { return _equipSecondaryWeaponDefault; }
    static void SecondaryWeaponSlot(int value) { Store(_equipSecondaryWeaponDefault, value); }
    static int PrimaryWeaponSlot() { return _equipPrimaryWeaponDefault; }
    static void PrimaryWeaponSlot(int value) { Store(_equipPrimaryWeaponDefault, value); }
    static int SpareWeaponSlot() { return _equipSpareWeaponDefault; }
    static void SpareWeaponSlot(int value) { Store(_equipSpareWeaponDefault, value); }
    static int SupplyBoxAmmo() { return _supplyBoxAmmoDefault; }
    static void SupplyBoxAmmo(int value) { Store(_supplyBoxAmmoDefault, value); }
    static int SupplyBoxBase() { return _supplyBoxBaseDefault; }
    static void SupplyBoxBase(int value) { Store(_supplyBoxBaseDefault, value); }
    static int SupplyBoxPermaLevel() { return _supplyBoxPermaLevelDefault; }
    static void SupplyBoxPermaLevel(int value) { Store(_supplyBoxPermaLevelDefault, value); }
    static int BaseHitpoints() { return _baseHitpointsDefault; }
    static void BaseHitpoints(int value) { Store(_baseHitpointsDefault, value); }
    // The live list, not a copy.
    static std::vector<int>& BoughtCrosshairs() { return _boughtCrosshairsDefault; }
    static void BoughtCrosshairs(const std::vector<int>& value);

    static void CheckBoughtWeapons();
    static void LoadGame();
    static void CheckUser();
    static void UpdateDatabase();
    static std::vector<int> BoughtCrosshairsArray();
    static void CountTotalKillScore();
    static void SAVEEMPTYJSONLOADERDUMMYMETHOD();

    // The save document.
    static void SaveGame();
    static void OutputToJsonString();
    // Applies a stored document and sets the loaded mark; an empty text saves the record instead.
    // False when the text, or one of its sections, could not be read: the caller keeps that text.
    // Ill-formed UTF-8 in it (a damaged stored game) reads as U+FFFD.
    static bool JsonLoader(std::string_view cloudSave);
    static bool FromJSONToClasses(const engine::JsonObject& jsonObj);
    static bool InputJsonToProperties(const engine::JsonObject& jsonObj);
    static bool InputJsonToBoughtCrosshairs(const engine::JsonObject& jsonObj);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() { state = State(); }

private:
    static void Store(int& field, int value) {
        syncedPlayer = false;
        field = value;
    }
};

// Defined after the class: the fields' initial values are only usable once it is complete.
inline Player_Data::State Player_Data::state;
