#include "data/PlayGamesSaveLoad_Data.h"

#include "platform/core/Log.h"

PlayGamesSaveLoad_Data& PlayGamesSaveLoad_Data::Instance() {
    static PlayGamesSaveLoad_Data instance;
    return instance;
}

void PlayGamesSaveLoad_Data::LoadFromCloud() {
    engine::Log::Info("Loading game progress from the cloud.");
    engine::Log::Info("Cloud client not connected yet: nothing loaded");
}

void PlayGamesSaveLoad_Data::SaveToCloud() { engine::Log::Info("Cloud client not connected yet: save kept in memory only"); }

void PlayGamesSaveLoad_Data::ResetStaticState() { Instance() = PlayGamesSaveLoad_Data{}; }
