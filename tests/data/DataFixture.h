#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AK47_Data.h"
#include "data/DoubleBarrel_Data.h"
#include "data/Glock_Data.h"
#include "data/M110_Data.h"
#include "data/M4_Data.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "data/Skill_Data.h"
#include "data/Sniper_Data.h"
#include "data/Thompson_Data.h"
#include "data/Utility_MasterClass.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "platform/core/Log.h"

// Every data class as a fresh process has it, with the log's errors collected.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        ResetAll();
    }

    static void ResetAll() {
        Player_Data::ResetStaticState();
        Glock_Data::ResetStaticState();
        DoubleBarrel_Data::ResetStaticState();
        Thompson_Data::ResetStaticState();
        M4_Data::ResetStaticState();
        AK47_Data::ResetStaticState();
        Sniper_Data::ResetStaticState();
        M110_Data::ResetStaticState();
        Skill_Data::ResetStaticState();
        Utility_MasterClass::ResetStaticState();
        PlayGamesSaveLoad_Data::ResetStaticState();
        Scene_Manager::ResetStaticState();
        ShowUnlockerTier_Manager::ResetStaticState();
    }

    // The message the last action showed, cleared for the next one.
    static std::string TakeMessage() {
        std::string message = Utility_MasterClass::lastInfoText;
        Utility_MasterClass::lastInfoText.clear();
        return message;
    }

    std::vector<std::string> errors;
};
