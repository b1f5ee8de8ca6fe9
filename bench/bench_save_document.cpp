// The save document: building it from the live record, and applying a full one.
#include <benchmark/benchmark.h>

#include <string>

#include "data/M4_Data.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "data/Skill_Data.h"
#include "platform/core/Log.h"

namespace {

// A record well into the game: upgrades bought, crosshairs, skill levels and a display name.
void PrepareRecord() {
    engine::Log::SetLevel(engine::LogLevel::Error);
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
    Player_Data::_googleGamesUserName = "Zombie \"Slayer\" 42";
    Player_Data::_player = "g0123456789";
}

void BM_SaveGame(benchmark::State& state) {
    PrepareRecord();
    for (auto _ : state) {
        Player_Data::SaveGame();
        benchmark::DoNotOptimize(PlayGamesSaveLoad_Data::Instance().saveString.data());
    }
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
    const std::string document = PlayGamesSaveLoad_Data::Instance().saveString;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Player_Data::JsonLoader(document));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_JsonLoader);

}  // namespace
