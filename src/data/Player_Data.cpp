/*
 * Keeps the player's progress and turns it into one JSON document and back. SaveGame gathers the
 * player, crosshair, skill and weapon sections in allItems, writes them as text and passes that to
 * the cloud saver. On the way back the saver calls JsonLoader, which hands each known top-level
 * key to its section's reader. Setters clear syncedPlayer to mark unsaved changes, while readers
 * store straight into the fields and leave it alone. The state is static, so all callers share one
 * record.
 */
#include "data/Player_Data.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "data/PlayGamesSaveLoad_Data.h"
#include "data/SaveFields.h"
#include "data/Skill_Data.h"
#include "data/WeaponRecords.h"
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

using ReadSection = bool (*)(const JsonObject&);

// Pairs a top-level key of the document with the function that applies its section.
struct SectionReader {
    const char* key;
    ReadSection read;
};

// Built from the weapon list at compile time, so a record added to that list is read without a
// change here. The key is the one OutputToJsonString writes.
constexpr auto kWeaponSectionReaders = WeaponRecords::Collect(
    []<class R>() { return SectionReader{R::kTable.weapon, &R::InputJsonToPropertiesWeapons}; });

// The sections that do not belong to a weapon.
const SectionReader kRecordSectionReaders[] = {
    {"Player_Data", &Player_Data::InputJsonToProperties},
    {"BoughtCrosshairs", &Player_Data::InputJsonToBoughtCrosshairs},
    {"Skill_Data", &Skill_Data::InputJsonToPropertiesWeapons},
};

// The reader of a top-level key of the document, or null for a key it does not know.
ReadSection ReaderOf(std::string_view key) {
    // Keys are compared by their text, not by pointer.
    for (const SectionReader& reader : kWeaponSectionReaders) {
        if (key == reader.key) return reader.read;
    }
    for (const SectionReader& reader : kRecordSectionReaders) {
        if (key == reader.key) return reader.read;
    }
    return nullptr;
}

}  // namespace

void Player_Data::Player(std::string value) { _player = std::move(value); }

void Player_Data::KillCount(int) {
    // The argument is ignored: with 10 kills stored, KillCount(50) gives 11. At the largest int
    // the count wraps to the smallest instead of overflowing, which would be undefined.
    _killCount = IntMath::WrapAdd(_killCount, 1);
    TotalKillScore(IntMath::WrapAdd(TotalKillScore(), 1));
    syncedPlayer = false;
}

// The fallback text also goes into the save document when no name has been set.
std::string Player_Data::GoogleGamesUserName() { return _googleGamesUserName.value_or("GoogleNameIsNull"); }

void Player_Data::PowerCores(int) {
    syncedPlayer = false;
    // As with KillCount, the argument is ignored: PowerCores(9) on a stored 3 gives 4, and the
    // cores to spend rise by one too.
    _powerCoresDefault = IntMath::WrapAdd(_powerCoresDefault, 1);
    PowerCores_ToSpend(IntMath::WrapAdd(PowerCores_ToSpend(), 1));
}

void Player_Data::HighestHeadStreak(int value) {
    // An equal or lower streak changes nothing, so it causes no needless save.
    if (value > _highestHeadStreak) Store(_highestHeadStreak, value);
}

void Player_Data::BoughtCrosshairs(const std::vector<int>& value) {
    syncedPlayer = false;
    _boughtCrosshairs = value;
    // This is the list that the getter returns and the save document is built from.
    _boughtCrosshairsDefault = value;
}

void Player_Data::CheckBoughtWeapons() {
    // Indexes by weapon id, so ids must stay within the array's eight entries; the M4 uses entry 4
    // and the M110 entry 7.
    WeaponRecords::ForEach([]<class R>() { boughtWeapons[R::_weaponID] = R::BuyWeapon(); });
}

void Player_Data::LoadGame() {
    PlayGamesSaveLoad_Data::Instance().LoadFromCloud();
    // Does not wait for the cloud answer, so these flags can still describe the record as it was
    // before the load.
    CheckBoughtWeapons();
}

void Player_Data::CheckUser() { LoadGame(); }

void Player_Data::UpdateDatabase() { CheckBoughtWeapons(); }

// Returns a copy, unlike BoughtCrosshairs(), so callers can change it without touching the record.
std::vector<int> Player_Data::BoughtCrosshairsArray() { return _boughtCrosshairsDefault; }

void Player_Data::CountTotalKillScore() {
    // 0 + 1 + ... + _level, then the kills, in 32-bit arithmetic.
    const std::int64_t level = _level;
    // Level 4 gives 4 * 5 / 2 = 10, and 7 kills make the score 17. The product needs 64 bits:
    // level 100000 already sums to 5000050000, beyond an int.
    const std::int64_t levelSum = level > 0 ? level * (level + 1) / 2 : 0;
    // Replaces the score directly, without marking the record unsaved.
    _totalKillScoreDefault = IntMath::WrapAdd(IntMath::Wrap(levelSum), _killCount);
}

void Player_Data::SAVEEMPTYJSONLOADERDUMMYMETHOD() {
    engine::Log::Info("Dummy Method called the cloud save iz null or empty ");
}

void Player_Data::SaveGame() {
    // Brings allItems up to date; the text below is made from it.
    OutputToJsonString();
    PlayGamesSaveLoad_Data& saver = PlayGamesSaveLoad_Data::Instance();
    // AppendTo adds to the end, so the previous document has to go first.
    saver.saveString.clear();
    allItems.AppendTo(saver.saveString);
    saver.SaveToCloud();
    // Set without waiting for the write to finish; a write that fails later clears it again
    // through WriteFailed.
    syncedPlayer = true;
    CheckBoughtWeapons();
}

void Player_Data::OutputToJsonString() {
    engine::Log::Info("Order Output to jsonn string Player data");
    // The keys below must match those in kRecordFields, or a saved value is not found on loading.
    JsonObject& out = outputPlayerJson;
    out.Set("Player", Player());
    out.Set("KillCount", KillCount());
    out.Set("GoogleGamesUserName", GoogleGamesUserName());
    out.Set("Zollar", Zollar());
    out.Set("Shards", Shards());
    // The getter returns a constant, so 40 is written whatever was loaded into _sniperDumping.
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
    // Id 3 becomes the entry "3": 3. The reader takes the id from the value.
    for (int id : BoughtCrosshairs()) crossHairOutputJson.Set(std::to_string(id), id);

    WeaponRecords::ForEach([]<class R>() { allItems.Set(R::kTable.weapon, R::OutputToJsonString()); });
    // The player and crosshair sections are filled above before they are put into the document.
    allItems.Set("Player_Data", outputPlayerJson);
    allItems.Set("BoughtCrosshairs", crossHairOutputJson);
    allItems.Set("Skill_Data", Skill_Data::OutputToJsonString());
}

bool Player_Data::JsonLoader(std::string_view cloudSave) {
    SaveFields::TakeUnparsed();  // what readers called on their own left behind is not this load's
    bool readable = true;
    if (cloudSave.empty()) {
        // A saved game never written: it receives the record as it stands.
        SaveGame();
    } else if (auto document = JsonObject::ParseReplacingIllFormed(cloudSave)) {
        // A section that cannot be read does not undo the ones already applied.
        readable = FromJSONToClasses(*document);
    } else {
        engine::Log::Error("Save document is not a JSON object; nothing of it applied");
        readable = false;
    }
    const std::string unparsed = SaveFields::TakeUnparsed();
    if (!unparsed.empty()) {
        engine::Log::Warning("Save document: values of the wrong kind or out of range, loaded as 0 or false: ",
                             unparsed);
    }
    // Reached on all three paths, so an unreadable text counts as loaded too and the return value
    // alone tells it apart.
    _Loaded = true;
    return readable;
}

bool Player_Data::FromJSONToClasses(const JsonObject& jsonObj) {
    // Each reader looks only at its own key, so it is handed the document itself.
    bool readable = true;
    // Goes by the keys present: unknown ones are skipped, and a section missing from the document
    // leaves its fields as they are.
    for (const auto& entry : jsonObj) {
        // The reader stands left of the &&, so it still runs after an earlier section has failed.
        if (ReadSection read = ReaderOf(entry.first)) readable = read(jsonObj) && readable;
    }
    return readable;
}

bool Player_Data::InputJsonToProperties(const JsonObject& jsonObj) {
    bool readable = true;
    const JsonObject* section = SaveFields::Section(jsonObj, "Player_Data", readable);
    // Using the setters here would mark the record unsaved, and those of KillCount and PowerCores
    // would count up by one instead of storing the value.
    if (section != nullptr) SaveFields::Read(*section, "Player_Data", kRecordFields);
    return readable;
}

bool Player_Data::InputJsonToBoughtCrosshairs(const JsonObject& jsonObj) {
    bool readable = true;
    const JsonObject* section = SaveFields::Section(jsonObj, "BoughtCrosshairs", readable);
    if (section == nullptr) return readable;
    std::string scratch;
    // Loaded ids are added to the live list, not put in its place: a fresh {0} and a stored 0 and
    // 3 give {0, 3}.
    auto& list = _boughtCrosshairsDefault;
    // The ids already held, so a long list is not searched once per key.
    std::unordered_set<int> held(list.begin(), list.end());
    for (const auto& entry : *section) {
        const int id = SaveFields::ReadInt("BoughtCrosshairs", entry.first, entry.second, scratch);
        // The insertion succeeds just for an id not yet held, so repeats within the section are
        // dropped as well.
        if (held.insert(id).second) list.push_back(id);
    }
    return true;
}
