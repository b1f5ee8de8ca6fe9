#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/FreshDataClasses.h"

// Every data class as a fresh process has it, with the log's errors and warnings collected.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        ResetAll();
    }

    static void ResetAll() { ResetEveryDataClass(); }

    // The message the last action showed, cleared for the next one.
    static std::string TakeMessage() {
        std::string message = Utility_MasterClass::lastInfoText;
        Utility_MasterClass::lastInfoText.clear();
        return message;
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};
