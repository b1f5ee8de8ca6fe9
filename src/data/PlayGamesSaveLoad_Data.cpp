#include "data/PlayGamesSaveLoad_Data.h"

#include <memory>

#include "data/Player_Data.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/GameServices.h"
#include "platform/services/SavedGameClient.h"
#include "platform/services/SavedGameMetadataUpdate.h"
#include "platform/text/Utf8.h"

using engine::Log;
using engine::SavedGameBytes;
using engine::SavedGameMetadata;
using engine::SavedGameStatus;

namespace {

// Owns the instance. Being a local static, the pointer exists from the first call on, whichever
// source file makes it.
std::unique_ptr<PlayGamesSaveLoad_Data>& Slot() {
    static std::unique_ptr<PlayGamesSaveLoad_Data> instance;
    return instance;
}

// Null when no services client is active; Start turns that into a failed request.
engine::SavedGameClient* SavedGames() {
    engine::GameServicesClient* platform = engine::GameServices::Active();
    return platform != nullptr ? platform->SavedGame() : nullptr;
}

// Without a runtime the time is 0, which is already past the initial writesHeldUntil_ of -1, so a
// first write is not held back.
double Now() { return engine::Runtime::Exists() ? engine::Runtime::Current().clock().realtime : 0.0; }

// Byte arrays are logged by their length, never dumped whole.
std::string TextForm(const SavedGameBytes& bytes) { return "byte[" + std::to_string(bytes.size()) + "]"; }

}  // namespace

PlayGamesSaveLoad_Data& PlayGamesSaveLoad_Data::Instance() {
    // Listens for the quit once per process; the instance it finds then may be a later one.
    static const int quitListener = engine::Application::quitting().AddListener([] {
        if (Slot()) Slot()->FinishBeforeQuit();
    });
    (void)quitListener;
    if (!Slot()) Slot() = std::make_unique<PlayGamesSaveLoad_Data>();
    return *Slot();
}

// References obtained from Instance() before this call dangle afterwards; the next call builds a
// new object.
void PlayGamesSaveLoad_Data::ResetStaticState() { Slot().reset(); }

bool PlayGamesSaveLoad_Data::Authenticated() const {
    engine::GameServicesClient* platform = engine::GameServices::Active();
    return platform != nullptr && platform->IsAuthenticated();
}

// ---- the two requests ----

void PlayGamesSaveLoad_Data::LoadFromCloud() {
    // A timed retry arrives with loadAttempts_ above 0, so being signed out by then does not
    // cancel the remaining tries.
    Log::Info("Loading game progress from the cloud.");
    // Only the load that follows a sign-in is tried again; one asked first while signed out is not it.
    if (loadAttempts_ == 0 && !Authenticated()) startupLoad_ = false;
    Ask(Request::Load);
}

void PlayGamesSaveLoad_Data::SaveToCloud() {
    // A save asked while signed out is dropped, not queued.
    if (!Authenticated()) {
        Log::Info("Not authenticated!");
        return;
    }
    // ProcessCloudData lifts this guard, and does so before it parses, because an empty stored
    // game is answered with a save from inside the parser.
    if (!storedGameRead_) {
        // Writing now would replace a stored game this run never read.
        if (!guardWarned_) Log::Warning("Save not written: the stored game is not loaded");
        // Never cleared, so the warning appears once per instance however often a save is refused.
        guardWarned_ = true;
        return;
    }
    Log::Info("Saving progress to the cloud... filename: " + m_saveName);
    // Copied even when a save is already waiting: that save then writes this newer text.
    pendingText_ = saveString;
    Ask(Request::Save);
}

void PlayGamesSaveLoad_Data::Ask(Request request) {
    // A save already waiting takes the newest text and keeps its place.
    bool alreadyWaiting = false;
    // The request in flight has left the queue, so a save asked during a write is queued as a
    // second write.
    for (Request r : waiting_) alreadyWaiting = alreadyWaiting || r == request;
    // With Load and Save waiting, another save leaves the queue as it is, while another load is
    // appended.
    if (!(request == Request::Save && alreadyWaiting)) waiting_.push_back(request);
    StartNext();
}

void PlayGamesSaveLoad_Data::StartNext() {
    if (inFlight_ != Request::None || waiting_.empty()) return;
    Request next = waiting_.front();
    if (next == Request::Save && WritesHeldBack()) {
        if (!wakeUpScheduled_ && engine::Runtime::Exists()) {
            wakeUpScheduled_ = true;
            engine::Runtime::Current().CallAfterRealtime(writesHeldUntil_ - Now(), [] {
                PlayGamesSaveLoad_Data& saver = Instance();
                saver.wakeUpScheduled_ = false;
                saver.RetryHeldWrite();
            });
        }
        return;
    }
    waiting_.pop_front();
    Start(next);
}

bool PlayGamesSaveLoad_Data::WritesHeldBack() const { return Now() < writesHeldUntil_; }

void PlayGamesSaveLoad_Data::RetryHeldWrite() {
    // The retry writes the newest progress: the record as it stands now, unless a save since has it.
    if (!Player_Data::syncedPlayer) Player_Data::SaveGame();
    StartNext();
}

void PlayGamesSaveLoad_Data::FinishBeforeQuit() {
    // A write held back after a failure gets one more try now; if that fails too, it stays lost.
    if (WritesHeldBack()) {
        writesHeldUntil_ = -1.0;
        RetryHeldWrite();
    }
    // Each answer that arrives ends its step and starts the next, until the queue is through.
    for (int answers = 0; answers < kQuitAnswers && inFlight_ != Request::None; ++answers) {
        engine::GameServices::FinishRequests(kQuitAnswerWait);
        engine::GameServices::Pump();
    }
}

void PlayGamesSaveLoad_Data::Start(Request request) {
    // Set before the client is called, so that a request asked from within an immediate answer
    // waits its turn.
    inFlight_ = request;
    engine::SavedGameClient* client = SavedGames();
    if (request == Request::KeepUnreadable) {
        if (client == nullptr) {
            EndRequest();
            return;
        }
        // Copies the stored version without opening it first. A failed copy is logged and the
        // queue moves on all the same.
        client->PreserveCurrentVersion(m_saveName, "unreadable", [](SavedGameStatus status, const std::string& copy) {
            if (status == SavedGameStatus::Success) Log::Warning("The unreadable saved game was kept as " + copy);
            else Log::Error("Could not keep the unreadable saved game: " + std::string(engine::StatusName(status)));
            Instance().EndRequest();
        });
        return;
    }
    // SavedGameOpened serves both kinds of request and chooses its branch by this flag.
    m_saving = request == Request::Save;
    // Fixed for the whole write: a save asked before the open is answered changes pendingText_,
    // not the text being written.
    if (m_saving) writingText_ = pendingText_;
    // Reported as a failed open, so the usual retry rules for loads and saves apply.
    if (client == nullptr) {
        SavedGameOpened(SavedGameStatus::AuthenticationError, SavedGameMetadata{});
        return;
    }
    client->OpenWithAutomaticConflictResolution(
        m_saveName, engine::DataSource::ReadCacheOrNetwork, engine::ConflictResolutionStrategy::UseLongestPlaytime,
        [](SavedGameStatus status, const SavedGameMetadata& game) { Instance().SavedGameOpened(status, game); });
}

void PlayGamesSaveLoad_Data::EndRequest() {
    // Must come before StartNext, which refuses to start anything while a request is in flight.
    inFlight_ = Request::None;
    StartNext();
}

// ---- the answers ----

void PlayGamesSaveLoad_Data::SavedGameOpened(SavedGameStatus status, const SavedGameMetadata& game) {
    if (status != SavedGameStatus::Success) {
        Log::Warning("Error opening game: " + std::string(engine::StatusName(status)));
        if (m_saving) WriteFailed();
        else LoadFailed();
        return;
    }
    engine::SavedGameClient* client = SavedGames();
    if (m_saving) {
        // The bytes are built after the open succeeds, from the text Start set aside.
        SavedGameBytes bytes = ToBytes();
        client->CommitUpdate(game, engine::SavedGameMetadataUpdate::NoChange(), std::move(bytes),
                             [](SavedGameStatus s, const SavedGameMetadata& g) { Instance().SavedGameWritten(s, g); });
    } else {
        client->ReadBinaryData(game, [](SavedGameStatus s, const std::optional<SavedGameBytes>& data) {
            Instance().SavedGameLoaded(s, data);
        });
    }
}

void PlayGamesSaveLoad_Data::SavedGameLoaded(SavedGameStatus status, const std::optional<SavedGameBytes>& data) {
    if (status != SavedGameStatus::Success) {
        Log::Warning("Error reading game: " + std::string(engine::StatusName(status)));
        LoadFailed();
        return;
    }
    Log::Info("SaveGameLoaded, success=" + std::string(engine::StatusName(status)));
    // The load is over before its data is applied, so the save an empty game asks for starts at once.
    inFlight_ = Request::None;
    ProcessCloudData(data);
    // Also starts the KeepUnreadable request, which ProcessCloudData puts in the queue without
    // starting it.
    StartNext();
}

void PlayGamesSaveLoad_Data::SavedGameWritten(SavedGameStatus status, const SavedGameMetadata& game) {
    if (status == SavedGameStatus::Success) {
        Log::Info("Game " + game.description + " written");
        EndRequest();
    } else {
        Log::Warning("Error saving game: " + std::string(engine::StatusName(status)));
        WriteFailed();
    }
}

void PlayGamesSaveLoad_Data::ProcessCloudData(const std::optional<SavedGameBytes>& cloudData) {
    // No value and zero bytes differ: the first counts as a failed load and leaves saves blocked,
    // the second goes to JsonLoader, which saves the current record.
    if (!cloudData) {
        Log::Info("No data saved to the cloud yet...");
        LoadFailed();
        return;
    }
    storedGameRead_ = true;
    startupLoad_ = false;
    Log::Info("Decoding cloud data from bytes.");
    Log::Info("Cloud data from bytes : ---------->> " + TextForm(*cloudData));
    // A view into cloudData, so it must be used before this callback returns.
    const std::string_view text = FromBytes(*cloudData);
    Log::Info("string from bytes procesed after FromBytes() entering to json loader : ---------->> ", text);
    if (!Player_Data::JsonLoader(text)) {
        // Keep the unreadable version before any save can replace it.
        waiting_.push_front(Request::KeepUnreadable);
    }
}

void PlayGamesSaveLoad_Data::LoadFailed() {
    inFlight_ = Request::None;
    // With four attempts, failures one to three each set a 5 s timer and the fourth gives up.
    // Loads outside the start-up phase are not repeated.
    if (startupLoad_) {
        ++loadAttempts_;
        // Without a runtime there is no timer, so the first failure already gives up.
        if (loadAttempts_ < kStartupLoadAttempts && engine::Runtime::Exists()) {
            engine::Runtime::Current().CallAfterRealtime(kRetryDelaySeconds, [] { Instance().LoadFromCloud(); });
        } else {
            startupLoad_ = false;
            startupLoadGivenUp = true;
            Log::Warning("Cloud load failed; going on without the saved game");
        }
    }
    // Other waiting requests run between the tries.
    StartNext();
}

void PlayGamesSaveLoad_Data::WriteFailed() {
    inFlight_ = Request::None;
    // The progress is still to be written: it is tried again after the pause.
    Player_Data::syncedPlayer = false;
    // Set before Ask, whose StartNext then finds writes held and sets the timer instead of writing
    // again at once.
    writesHeldUntil_ = Now() + kRetryDelaySeconds;
    Log::Info("Trying the save again in " + std::to_string(static_cast<int>(kRetryDelaySeconds)) + " s");
    // Goes past the checks in SaveToCloud and reuses pendingText_. A save already waiting is not
    // doubled.
    Ask(Request::Save);
}

// ---- bytes ----

SavedGameBytes PlayGamesSaveLoad_Data::ToBytes() const {
    Log::Info("Save string from PlayGamesSaveLoad_Data.ToBytes(): -----------> ", writingText_);
    // The text's bytes are copied unchanged, with no terminator or length added.
    SavedGameBytes bytes(writingText_.begin(), writingText_.end());
    Log::Info("bytes from PlayGamesSaveLoad_Data.ToBytes(): -----------> " + TextForm(bytes));
    return bytes;
}

std::string_view PlayGamesSaveLoad_Data::FromBytes(const SavedGameBytes& bytes) const {
    Log::Info("bytes from PlayGamesSaveLoad_Data.FromBytes() enter arg: -----------> " + TextForm(bytes));
    // Read in place: the loader reads ill-formed UTF-8 as U+FFFD as it parses, since a decoded
    // copy of a damaged game would be three times its size. The log shows such bytes as \xff.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Log::Info("DecodedString string from PlayGamesSaveLoad_Data.FromBytes(): -----------> ", text);
    return text;
}

// ---- the selection screen ----

void PlayGamesSaveLoad_Data::showUI() {
    engine::GameServicesClient* platform = engine::GameServices::Active();
    // The callback passed here is empty, so a selection would have no effect.
    ShowSaveSystemUI(platform != nullptr ? platform->UserName() : std::string(), [](const SavedGameMetadata&) {});
}

void PlayGamesSaveLoad_Data::ShowSaveSystemUI(const std::string& user,
                                              const std::function<void(const SavedGameMetadata&)>& callback) {
    (void)callback;
    // The callback is not called on either path.
    if (SavedGames() == nullptr) {
        Log::Error("Save Game client is null...");
        return;
    }
    // The local services have no selection screen to show.
    Log::Info(user + "'s saves: no selection screen on this platform");
}

void PlayGamesSaveLoad_Data::MergeWith(const std::string& other) {
    if (other.empty()) {
        Log::Info("Loaded save string doesn't have any content");
        return;
    }
    // Nothing is combined: a text with content replaces saveString whole, and no save is started.
    saveString = other;
}
