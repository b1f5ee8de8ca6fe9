#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/SavedGameMetadata.h"
#include "platform/services/SavedGameStatus.h"

// Moves the save document to and from the cloud saved game "game_save_name".
// One instance for the process. Requests go to the client one at a time, in the
// order asked; a failed write holds further writes back for a while and is then
// tried again with the newest progress, and the start-up load is tried again
// before the game gives up on it. When the game quits, what is in flight and what waits
// is finished first, so the store holds the newest progress handed over.
class PlayGamesSaveLoad_Data {
public:
    static PlayGamesSaveLoad_Data& Instance();

    static inline const std::string m_saveName = "game_save_name";
    // How long writes wait after a failed one, and the start-up load between tries (real time).
    static constexpr double kRetryDelaySeconds = 5.0;
    static constexpr int kStartupLoadAttempts = 4;
    // At quit: how long each answer is waited for, and how many answers at most.
    static constexpr std::chrono::seconds kQuitAnswerWait{5};
    static constexpr int kQuitAnswers = 16;

    // The kind of the request in flight: true for a save, false for a load.
    bool m_saving = false;
    // The document text the next save writes.
    std::string saveString;
    // Every start-up load failed; the data scene goes on to the menu without the record.
    bool startupLoadGivenUp = false;

    // Both return at once; the answers come later, through the callbacks below.
    void LoadFromCloud();
    void SaveToCloud();
    // Nothing in flight and nothing waiting.
    bool Idle() const { return inFlight_ == Request::None && waiting_.empty(); }

    void SavedGameOpened(engine::SavedGameStatus status, const engine::SavedGameMetadata& game);
    void SavedGameLoaded(engine::SavedGameStatus status, const std::optional<engine::SavedGameBytes>& data);
    void SavedGameWritten(engine::SavedGameStatus status, const engine::SavedGameMetadata& game);

    // The platform's saved-game selection screen; the game's flow calls none of these.
    void showUI();
    void ShowSaveSystemUI(const std::string& user, const std::function<void(const engine::SavedGameMetadata&)>& callback);
    void MergeWith(const std::string& other);

    // Back to a fresh instance, for test fixtures; the game never calls it.
    static void ResetStaticState();

private:
    enum class Request { None, Load, Save, KeepUnreadable };

    bool Authenticated() const;
    void ProcessCloudData(const std::optional<engine::SavedGameBytes>& cloudData);
    engine::SavedGameBytes ToBytes() const;
    // The document text the bytes hold, viewed in place (it lives as long as the bytes).
    std::string_view FromBytes(const engine::SavedGameBytes& bytes) const;

    void Ask(Request request);
    void StartNext();
    void Start(Request request);
    void EndRequest();
    void LoadFailed();
    void WriteFailed();
    bool WritesHeldBack() const;
    void RetryHeldWrite();
    void FinishBeforeQuit();

    Request inFlight_ = Request::None;
    std::deque<Request> waiting_;
    // The newest text asked to be saved while another request was in flight.
    std::string pendingText_;
    // The text of the save in flight.
    std::string writingText_;
    double writesHeldUntil_ = -1.0;
    bool wakeUpScheduled_ = false;
    // The load that follows the sign-in, tried again when it fails.
    bool startupLoad_ = true;
    int loadAttempts_ = 0;
    // A read returned the stored game in this run, so saves may replace it.
    bool storedGameRead_ = false;
    bool guardWarned_ = false;
};
