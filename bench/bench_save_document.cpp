// The save document: building it from the live record, and applying a full one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/M4_Data.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "data/Skill_Data.h"
#include "platform/core/Log.h"

namespace {

// A record well into the game: upgrades bought, crosshairs, skill levels and a display name.
void PrepareRecord() {
    // Keeps messages below Error out of the log, so that writing them is not part of what the
    // loops time.
    engine::Log::SetLevel(engine::LogLevel::Error);
    // The record is static and carries over from one benchmark to the next, so the balance is set
    // again before each round of upgrades. Two billion still fits a signed 32-bit integer.
    Player_Data::_shardsDefault = 2000000000;
    for (int i = 0; i < 20; ++i) {
        M4_Data::FireRate(0.0f);
        M4_Data::Recoil(0.0f);
        M4_Data::ReloadSpeed(0.0f);
    }
    Player_Data::_boughtCrosshairsDefault = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    Player_Data::_powerCores_ToSpendDefault = 20;
    for (int i = 0; i < 3; ++i) {
        Skill_Data::Grenade(0);
        Skill_Data::Melee(0);
        Skill_Data::Nuke(0);
    }
    // The quotes inside the name have to be escaped in JSON, so saving and loading both go through
    // that path.
    Player_Data::_googleGamesUserName = "Zombie \"Slayer\" 42";
    Player_Data::_player = "g0123456789";
}

void BM_SaveGame(benchmark::State& state) {
    PrepareRecord();
    for (auto _ : state) {
        Player_Data::SaveGame();
        benchmark::DoNotOptimize(PlayGamesSaveLoad_Data::Instance().saveString.data());
    }
    // The length of the last document stands for every iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(PlayGamesSaveLoad_Data::Instance().saveString.size()));
}
BENCHMARK(BM_SaveGame);

void BM_OutputToJsonString(benchmark::State& state) {
    PrepareRecord();
    for (auto _ : state) {
        Player_Data::OutputToJsonString();
        benchmark::DoNotOptimize(Player_Data::allItems.size());
    }
}
BENCHMARK(BM_OutputToJsonString);

void BM_JsonLoader(benchmark::State& state) {
    PrepareRecord();
    Player_Data::SaveGame();
    // A copy, so each pass parses the same text whatever loading does to the live saveString.
    const std::string document = PlayGamesSaveLoad_Data::Instance().saveString;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Player_Data::JsonLoader(document));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_JsonLoader);

// A record that has gathered 200,000 crosshairs: a document of about 3 MB, most of it one object.
constexpr int kManyCrosshairs = 200000;

// Takes a real saved document and swaps the contents of its crosshair object for entries such as
// "0":0,"1":1. The section must appear exactly as spelled here, without spaces, and hold no nested
// object, because the first closing brace after it is taken as its end. Ids of six digits take 16
// characters each, which is how the text nears 3 MB.
std::string ManyCrosshairsDocument() {
    PrepareRecord();
    Player_Data::SaveGame();
    std::string document = PlayGamesSaveLoad_Data::Instance().saveString;
    const std::string section = "\"BoughtCrosshairs\":{";
    std::string keys;
    for (int id = 0; id < kManyCrosshairs; ++id) keys += "\"" + std::to_string(id) + "\":" + std::to_string(id) + ",";
    const std::size_t at = document.find(section) + section.size();
    const std::size_t end = document.find('}', at);
    // Drops the comma after the last entry, which JSON does not allow.
    keys.pop_back();
    document.replace(at, end - at, keys);
    return document;
}

void BM_JsonLoader_ManyCrosshairs(benchmark::State& state) {
    // Built once outside the loop, so only the loading is timed.
    const std::string document = ManyCrosshairsDocument();
    for (auto _ : state) {
        // Each load starts from a fresh record, as at start-up.
        Player_Data::_boughtCrosshairsDefault = {0};
        benchmark::DoNotOptimize(Player_Data::JsonLoader(document));
    }
    state.counters["document_bytes"] = static_cast<double>(document.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_JsonLoader_ManyCrosshairs)->Unit(benchmark::kMillisecond);

// Clearing the section and copying the 200,000 ids happen inside the loop, so their cost is part
// of the result along with the save itself.
void BM_SaveGame_ManyCrosshairs(benchmark::State& state) {
    PrepareRecord();
    std::vector<int> ids(kManyCrosshairs);
    for (int id = 0; id < kManyCrosshairs; ++id) ids[static_cast<std::size_t>(id)] = id;
    for (auto _ : state) {
        // The crosshair section is written afresh, one key per crosshair.
        Player_Data::crossHairOutputJson = engine::JsonObject();
        Player_Data::_boughtCrosshairsDefault = ids;
        Player_Data::SaveGame();
        benchmark::DoNotOptimize(PlayGamesSaveLoad_Data::Instance().saveString.data());
    }
}
BENCHMARK(BM_SaveGame_ManyCrosshairs)->Unit(benchmark::kMillisecond);

}  // namespace
