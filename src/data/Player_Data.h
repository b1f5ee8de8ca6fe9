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

    static inline std::string _player = kPlaceholderPlayerId;
    static inline std::string Category = "Player_Data";
    // The unsaved mark, inverted: false means changes not yet handed to the cloud saver.
    static inline bool syncedPlayer = true;
    static inline bool newProperty = false;
    static inline engine::JsonObject allItems;
    static inline engine::JsonObject outputPlayerJson;
    static inline engine::JsonObject crossHairOutputJson;
    // Owned flag per weapon id 1 to 7 (index 0 unused); as fresh as the last CheckBoughtWeapons.
    static inline std::array<bool, 8> boughtWeapons{};
    static inline std::array<bool, 3> checkAttachments{};
    static inline std::optional<std::string> _googleGamesUserName;
    static inline bool settingDefaults = false;
    static inline bool couchPotato = false;
    static inline int _level = 1;
    static inline int _mission = 0;
    static inline bool _playerCreated = false;
    static inline int _hitPoints = 100;
    static inline int _killCount = 0;
    static inline int _inLevelKills = 0;
    static inline int _inLevelHeadshots = 0;
    static inline int _inLevelLMHeadStreak = 0;
    static inline int _highestHeadStreak = 0;
    static inline float _skillPoints = 0.0f;
    static inline int _skillUpgradePoints = 0;
    static inline std::vector<int> _boughtCrosshairs;
    static inline float _sniperDumping = 0.0f;
    static inline int _hitPointsDefault = 100;
    static inline int _nextLevelKillCountDefault = 10;
    static inline int _zollarsDefault = 0;
    static inline int _shardsDefault = 500;
    static inline int _powerCoresDefault = 0;
    static inline int _missionDefault = 0;
    static inline int _totalHeadShotsDefault = 0;
    static inline int _victoryPointDefault = 0;
    static inline int _totalKillScoreDefault = 0;
    static inline int _equipSecondaryWeaponDefault = 0;
    static inline int _equipPrimaryWeaponDefault = 0;
    static inline int _equipSpareWeaponDefault = 0;
    static inline int _maxAmmoCaryDefault = 150;
    static inline int _skillTierUnlockedDefault = 0;
    static inline std::vector<int> _boughtCrosshairsDefault{0};
    static inline int _supplyBoxAmmoDefault = 30;
    static inline int _supplyBoxBaseDefault = 10;
    static inline int _supplyBoxPermaLevelDefault = 1;
    static inline int _baseHitpointsDefault = 200;
    static inline int _baseRepairDifference = 0;
    static inline int _powerCores_ToSpendDefault = 0;
    // The loaded mark: set once a stored document has been applied; never cleared.
    static inline bool _Loaded = false;
    static inline int _HCBestSurvivalTimeDefault = 0;
    static inline int _lazyModeTopKillsDefault = 0;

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
    static void ResetStaticState();

private:
    static void Store(int& field, int value) {
        syncedPlayer = false;
        field = value;
    }
};
