/*
 * Turns the callback interface of the game services into plain calls that return their answer, so
 * tests read from top to bottom. A request helper keeps the reply in a local optional that its
 * callback fills by reference, so the answer has to arrive before the helper returns. Save and
 * Load chain these helpers and pass the opened game's metadata on. Beside them are small tools for
 * bytes, files and captured log lines.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/GameServicesClient.h"
#include "support/TemporaryFolder.h"

namespace services_test {

using engine::SavedGameBytes;
using engine::SavedGameMetadata;
using engine::SavedGameStatus;

using support::TemporaryFolder;

// Keeps the log's lines for the test instead of printing them.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps a pointer to this object, so the capture must stay where it was built for
        // as long as the sink is set.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines_.emplace_back(level, std::string(line));
        });
    }
    // Runs before lines_ is destroyed, so no line can reach a dead vector. It sets an empty sink
    // and does not bring back one that was set earlier.
    ~LogCapture() { engine::Log::SetSink({}); }
    // The level must match exactly, while the text may stand anywhere in the line.
    bool Has(engine::LogLevel level, std::string_view part) const {
        for (const auto& [lineLevel, text] : lines_) {
            if (lineLevel == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

inline SavedGameBytes Bytes(std::string_view text) { return SavedGameBytes(text.begin(), text.end()); }

// Gives nullopt when the file cannot be opened and an empty vector when it has no bytes, so a test
// can tell a missing file from an empty one.
inline std::optional<SavedGameBytes> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return SavedGameBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& file, const SavedGameBytes& bytes) {
    // Truncating drops the tail of a longer older file. The stream creates no folders, so the
    // parent folder must exist.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each helper makes one request, checks that it is not answered inside the call,
// waits for the store's thread to carry it out, pumps once and hands back the answer.
inline bool SignIn(engine::GameServicesClient& client) {
    // The optional keeps "not answered yet" apart from "answered false".
    std::optional<bool> outcome;
    client.Authenticate([&](bool success) { outcome = success; });
    EXPECT_FALSE(outcome.has_value());
    // Sign-in does not wait for requests to finish, unlike the saved game helpers, so its answer
    // must be ready for this first pump.
    client.Pump();
    EXPECT_TRUE(outcome.has_value());
    return outcome.value_or(false);
}

using GameReply = engine::SavedGameClient::GameAnswer;
using DataReply = engine::SavedGameClient::DataAnswer;

inline GameReply Open(engine::GameServicesClient& client, const std::string& name = "game_save_name") {
    std::optional<GameReply> reply;
    client.SavedGame()->OpenWithAutomaticConflictResolution(
        name, engine::DataSource::ReadCacheOrNetwork, engine::ConflictResolutionStrategy::UseLongestPlaytime,
        [&](SavedGameStatus status, const SavedGameMetadata& game) { reply = GameReply{status, game}; });
    EXPECT_FALSE(reply.has_value());
    client.FinishRequests();
    client.Pump();
    // Without a reply the caller gets a default-built GameReply instead of a read from an empty
    // optional.
    return reply.value_or(GameReply{});
}

inline DataReply Read(engine::GameServicesClient& client, const SavedGameMetadata& game) {
    std::optional<DataReply> reply;
    // The data stays optional in the reply, so absent bytes and zero bytes remain different for
    // the caller.
    client.SavedGame()->ReadBinaryData(
        game, [&](SavedGameStatus status, const std::optional<SavedGameBytes>& data) { reply = DataReply{status, data}; });
    EXPECT_FALSE(reply.has_value());
    client.FinishRequests();
    client.Pump();
    return reply.value_or(DataReply{});
}

inline GameReply Commit(engine::GameServicesClient& client, const SavedGameMetadata& game, SavedGameBytes bytes,
                        engine::SavedGameMetadataUpdate update = engine::SavedGameMetadataUpdate::NoChange()) {
    std::optional<GameReply> reply;
    client.SavedGame()->CommitUpdate(
        game, update, std::move(bytes),
        [&](SavedGameStatus status, const SavedGameMetadata& written) { reply = GameReply{status, written}; });
    EXPECT_FALSE(reply.has_value());
    client.FinishRequests();
    client.Pump();
    return reply.value_or(GameReply{});
}

// Open then commit, as the game saves.
inline SavedGameStatus Save(engine::GameServicesClient& client, SavedGameBytes bytes,
                            engine::SavedGameMetadataUpdate update = engine::SavedGameMetadataUpdate::NoChange()) {
    GameReply opened = Open(client);
    // A failed open ends the save with the open's own status and sends no commit. A TimeoutError
    // from here can thus belong to either step.
    if (opened.status != SavedGameStatus::Success) return opened.status;
    return Commit(client, opened.game, std::move(bytes), std::move(update)).status;
}

// Open then read, as the game loads.
inline DataReply Load(engine::GameServicesClient& client) {
    GameReply opened = Open(client);
    if (opened.status != SavedGameStatus::Success) return DataReply{opened.status, std::nullopt};
    return Read(client, opened.game);
}

}  // namespace services_test
