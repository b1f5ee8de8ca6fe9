#include "data/Player_Data.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "data/AK47_Data.h"
#include "data/DoubleBarrel_Data.h"
#include "data/Glock_Data.h"
#include "data/M110_Data.h"
#include "data/M4_Data.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "data/SaveFields.h"
#include "data/Skill_Data.h"
#include "data/Sniper_Data.h"
#include "data/Thompson_Data.h"
#include "platform/core/Log.h"
#include "platform/math/IntMath.h"

using engine::IntMath;
using engine::JsonObject;

namespace {

// The record's section as read back: straight into the fields, bypassing the setters.
// "Player" and "GoogleGamesUserName" are written but never read.
const SaveFields::Field kRecordFields[] = {
    {"KillCount", &Player_Data::_killCount},
    {"Zollar", &Player_Data::_zollarsDefault},
    {"Shards", &Player_Data::_shardsDefault},
    {"SniperDumping", &Player_Data::_sniperDumping},
    {"Tier", &Player_Data::_skillTierUnlockedDefault},
    {"PowerCores_ToSpend", &Player_Data::_powerCores_ToSpendDefault},
    {"PowerCores", &Player_Data::_powerCoresDefault},
    {"Mission", &Player_Data::_missionDefault},
    {"TotalHeadShots", &Player_Data::_totalHeadShotsDefault},
    {"HighestHeadStreak", &Player_Data::_highestHeadStreak},
    {"BaseRepairDifference", &Player_Data::_baseRepairDifference},
    {"HCBestSurvivalTime", &Player_Data::_HCBestSurvivalTimeDefault},
    {"LazyModeTopKills", &Player_Data::_lazyModeTopKillsDefault},
    {"TotalKillScore", &Player_Data::_totalKillScoreDefault},
    {"SecondaryWeaponSlot", &Player_Data::_equipSecondaryWeaponDefault},
    {"PrimaryWeaponSlot", &Player_Data::_equipPrimaryWeaponDefault},
    {"SpareWeaponSlot", &Player_Data::_equipSpareWeaponDefault},
    {"SupplyBoxAmmo", &Player_Data::_supplyBoxAmmoDefault},
    {"SupplyBoxBase", &Player_Data::_supplyBoxBaseDefault},
    {"SupplyBoxPermaLevel", &Player_Data::_supplyBoxPermaLevelDefault},
    {"BaseHitpoints", &Player_Data::_baseHitpointsDefault},
};

struct SectionReader {
    const char* key;
    bool (*read)(const JsonObject&);
};

const SectionReader kSectionReaders[] = {
    {AK47_Data::kTable.weapon, &AK47_Data::InputJsonToPropertiesWeapons},
    {Glock_Data::kTable.weapon, &Glock_Data::InputJsonToPropertiesWeapons},
    {M4_Data::kTable.weapon, &M4_Data::InputJsonToPropertiesWeapons},
    {DoubleBarrel_Data::kTable.weapon, &DoubleBarrel_Data::InputJsonToPropertiesWeapons},
    {M110_Data::kTable.weapon, &M110_Data::InputJsonToPropertiesWeapons},
    {Thompson_Data::kTable.weapon, &Thompson_Data::InputJsonToPropertiesWeapons},
    {Sniper_Data::kTable.weapon, &Sniper_Data::InputJsonToPropertiesWeapons},
    {"Player_Data", &Player_Data::InputJsonToProperties},
    {"BoughtCrosshairs", &Player_Data::InputJsonToBoughtCrosshairs},
    {"Skill_Data", &Skill_Data::InputJsonToPropertiesWeapons},
};

}  // namespace

void Player_Data::Player(std::string value) { _player = std::move(value); }

void Player_Data::KillCount(int) {
    _killCount = IntMath::WrapAdd(_killCount, 1);
    TotalKillScore(IntMath::WrapAdd(TotalKillScore(), 1));
    syncedPlayer = false;
}

std::string Player_Data::GoogleGamesUserName() { return _googleGamesUserName.value_or("GoogleNameIsNull"); }

void Player_Data::PowerCores(int) {
    syncedPlayer = false;
    _powerCoresDefault = IntMath::WrapAdd(_powerCoresDefault, 1);
    PowerCores_ToSpend(IntMath::WrapAdd(PowerCores_ToSpend(), 1));
}

void Player_Data::HighestHeadStreak(int value) {
    if (value > _highestHeadStreak) Store(_highestHeadStreak, value);
}

void Player_Data::BoughtCrosshairs(const std::vector<int>& value) {
    syncedPlayer = false;
    _boughtCrosshairs = value;
    _boughtCrosshairsDefault = value;
}

void Player_Data::CheckBoughtWeapons() {
    boughtWeapons[Glock_Data::_weaponID] = Glock_Data::BuyWeapon();
    boughtWeapons[DoubleBarrel_Data::_weaponID] = DoubleBarrel_Data::BuyWeapon();
    boughtWeapons[Thompson_Data::_weaponID] = Thompson_Data::BuyWeapon();
    boughtWeapons[M4_Data::_weaponID] = M4_Data::BuyWeapon();
    boughtWeapons[AK47_Data::_weaponID] = AK47_Data::BuyWeapon();
    boughtWeapons[Sniper_Data::_weaponID] = Sniper_Data::BuyWeapon();
    boughtWeapons[M110_Data::_weaponID] = M110_Data::BuyWeapon();
}

void Player_Data::LoadGame() {
    PlayGamesSaveLoad_Data::Instance().LoadFromCloud();
    CheckBoughtWeapons();
}

void Player_Data::CheckUser() { LoadGame(); }

void Player_Data::UpdateDatabase() { CheckBoughtWeapons(); }

std::vector<int> Player_Data::BoughtCrosshairsArray() { return _boughtCrosshairsDefault; }

void Player_Data::CountTotalKillScore() {
    // 0 + 1 + ... + _level, then the kills, in 32-bit arithmetic.
    const std::int64_t level = _level;
    const std::int64_t levelSum = level > 0 ? level * (level + 1) / 2 : 0;
    _totalKillScoreDefault = IntMath::WrapAdd(IntMath::Wrap(levelSum), _killCount);
}

void Player_Data::SAVEEMPTYJSONLOADERDUMMYMETHOD() {
    engine::Log::Info("Dummy Method called the cloud save iz null or empty ");
}

void Player_Data::SaveGame() {
    OutputToJsonString();
    PlayGamesSaveLoad_Data& saver = PlayGamesSaveLoad_Data::Instance();
    saver.saveString.clear();
    allItems.AppendTo(saver.saveString);
    saver.SaveToCloud();
    syncedPlayer = true;
    CheckBoughtWeapons();
}

void Player_Data::OutputToJsonString() {
    engine::Log::Info("Order Output to jsonn string Player data");
    JsonObject& out = outputPlayerJson;
    out.Set("Player", Player());
    out.Set("KillCount", KillCount());
    out.Set("GoogleGamesUserName", GoogleGamesUserName());
    out.Set("Zollar", Zollar());
    out.Set("Shards", Shards());
    out.Set("SniperDumping", SniperDumping());
    out.Set("Tier", Tier());
    out.Set("PowerCores_ToSpend", PowerCores_ToSpend());
    out.Set("PowerCores", PowerCores());
    out.Set("Mission", Mission());
    out.Set("TotalHeadShots", TotalHeadShots());
    out.Set("HighestHeadStreak", HighestHeadStreak());
    out.Set("BaseRepairDifference", BaseRepairDifference());
    out.Set("HCBestSurvivalTime", HCBestSurvivalTime());
    out.Set("LazyModeTopKills", LazyModeTopKills());
    out.Set("TotalKillScore", TotalKillScore());
    out.Set("SecondaryWeaponSlot", SecondaryWeaponSlot());
    out.Set("PrimaryWeaponSlot", PrimaryWeaponSlot());
    out.Set("SpareWeaponSlot", SpareWeaponSlot());
    out.Set("SupplyBoxAmmo", SupplyBoxAmmo());
    out.Set("SupplyBoxBase", SupplyBoxBase());
    out.Set("SupplyBoxPermaLevel", SupplyBoxPermaLevel());
    out.Set("BaseHitpoints", BaseHitpoints());
    for (int id : BoughtCrosshairs()) crossHairOutputJson.Set(std::to_string(id), id);

    allItems.Set(AK47_Data::kTable.weapon, AK47_Data::OutputToJsonString());
    allItems.Set(Glock_Data::kTable.weapon, Glock_Data::OutputToJsonString());
    allItems.Set(M4_Data::kTable.weapon, M4_Data::OutputToJsonString());
    allItems.Set(DoubleBarrel_Data::kTable.weapon, DoubleBarrel_Data::OutputToJsonString());
    allItems.Set(M110_Data::kTable.weapon, M110_Data::OutputToJsonString());
    allItems.Set(Thompson_Data::kTable.weapon, Thompson_Data::OutputToJsonString());
    allItems.Set(Sniper_Data::kTable.weapon, Sniper_Data::OutputToJsonString());
    allItems.Set("Player_Data", outputPlayerJson);
    allItems.Set("BoughtCrosshairs", crossHairOutputJson);
    allItems.Set("Skill_Data", Skill_Data::OutputToJsonString());
}

bool Player_Data::JsonLoader(std::string_view cloudSave) {
    bool readable = true;
    if (cloudSave.empty()) {
        // A saved game never written: it receives the record as it stands.
        SaveGame();
    } else if (auto document = JsonObject::ParseReplacingIllFormed(cloudSave)) {
        readable = FromJSONToClasses(*document);
    } else {
        engine::Log::Error("Save document is not a JSON object; nothing of it applied");
        readable = false;
    }
    _Loaded = true;
    return readable;
}

bool Player_Data::FromJSONToClasses(const JsonObject& jsonObj) {
    // Each reader looks only at its own key, so it is handed the document itself.
    bool readable = true;
    for (const auto& entry : jsonObj) {
        for (const SectionReader& reader : kSectionReaders) {
            if (entry.first == reader.key) {
                readable = reader.read(jsonObj) && readable;
                break;
            }
        }
    }
    return readable;
}

bool Player_Data::InputJsonToProperties(const JsonObject& jsonObj) {
    bool readable = true;
    const JsonObject* section = SaveFields::Section(jsonObj, "Player_Data", readable);
    if (section != nullptr) SaveFields::Read(*section, kRecordFields);
    return readable;
}

bool Player_Data::InputJsonToBoughtCrosshairs(const JsonObject& jsonObj) {
    bool readable = true;
    const JsonObject* section = SaveFields::Section(jsonObj, "BoughtCrosshairs", readable);
    if (section == nullptr) return readable;
    std::string scratch;
    auto& list = _boughtCrosshairsDefault;
    // The ids already held, so a long list is not searched once per key.
    std::unordered_set<int> held(list.begin(), list.end());
    for (const auto& entry : *section) {
        const int id = SaveFields::ReadInt(entry.second, scratch);
        if (held.insert(id).second) list.push_back(id);
    }
    return true;
}

void Player_Data::ResetStaticState() {
    _player = kPlaceholderPlayerId;
    Category = "Player_Data";
    syncedPlayer = true;
    newProperty = false;
    allItems = JsonObject();
    outputPlayerJson = JsonObject();
    crossHairOutputJson = JsonObject();
    boughtWeapons = {};
    checkAttachments = {};
    _googleGamesUserName.reset();
    settingDefaults = false;
    couchPotato = false;
    _level = 1;
    _mission = 0;
    _playerCreated = false;
    _hitPoints = 100;
    _killCount = 0;
    _inLevelKills = 0;
    _inLevelHeadshots = 0;
    _inLevelLMHeadStreak = 0;
    _highestHeadStreak = 0;
    _skillPoints = 0.0f;
    _skillUpgradePoints = 0;
    _boughtCrosshairs.clear();
    _sniperDumping = 0.0f;
    _hitPointsDefault = 100;
    _nextLevelKillCountDefault = 10;
    _zollarsDefault = 0;
    _shardsDefault = 500;
    _powerCoresDefault = 0;
    _missionDefault = 0;
    _totalHeadShotsDefault = 0;
    _victoryPointDefault = 0;
    _totalKillScoreDefault = 0;
    _equipSecondaryWeaponDefault = 0;
    _equipPrimaryWeaponDefault = 0;
    _equipSpareWeaponDefault = 0;
    _maxAmmoCaryDefault = 150;
    _skillTierUnlockedDefault = 0;
    _boughtCrosshairsDefault = {0};
    _supplyBoxAmmoDefault = 30;
    _supplyBoxBaseDefault = 10;
    _supplyBoxPermaLevelDefault = 1;
    _baseHitpointsDefault = 200;
    _baseRepairDifference = 0;
    _powerCores_ToSpendDefault = 0;
    _Loaded = false;
    _HCBestSurvivalTimeDefault = 0;
    _lazyModeTopKillsDefault = 0;
}
