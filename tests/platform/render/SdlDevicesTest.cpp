/*
 * Checks sound mixing and the translation of SDL events, the two places where devices meet the
 * engine. The mixer tests run on plain buffers with clips of a constant value, so the expected
 * output is simple arithmetic. The input tests mostly feed hand-made events to Translate and
 * collect the results with Poll. The last two push events onto SDL's own queue and run a frame,
 * covering the path through the runtime and the lifetime of the window.
 */
#include <SDL2/SDL.h>

#include "OffscreenFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputBackend.h"

using namespace engine;

namespace {

// Holds one value for the whole clip, so a mixed sample is simply value times volume wherever the
// clip is read. The clip's rate is fixed at 22050 Hz.
AudioVoice Voice(int id, float value, int samples, float volume = 1.0f, bool loop = false) {
    AudioVoice v;
    v.id = id;
    v.clip = AudioClip::Create("tone", 22050, std::vector<float>(static_cast<std::size_t>(samples), value));
    v.volume = volume;
    v.loop = loop;
    return v;
}

TEST(AudioMixerTest, PlaysEachClipAtTheDevicesRateUntilItEnds) {
    AudioMixer mixer;
    mixer.Start(Voice(1, 0.5f, 100));
    // Two interleaved channels for 300 frames, so frame n starts at index 2 * n.
    std::vector<float> out(2 * 300);
    // 100 samples at 22050 Hz last 200 frames at 44100 Hz.
    mixer.Mix(out.data(), 300, 2, 44100);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 190], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 250], 0.0f);
    // A voice that reaches its end is dropped by the mixer without a Stop call.
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(AudioMixerTest, OneShotsAddUpScaledByTheirVolumeAndHeldWithinFullScale) {
    AudioMixer mixer;
    mixer.Start(Voice(1, 0.5f, 1000, 0.5f));
    mixer.Start(Voice(2, 0.3f, 1000));
    std::vector<float> out(64);
    mixer.Mix(out.data(), 64, 1, 22050);
    // 0.5 * 0.5 + 0.3 * 1.0 = 0.55.
    EXPECT_FLOAT_EQ(out[10], 0.55f);
    // The sum would now be 1.55, which the mixer holds at 1.0.
    mixer.Start(Voice(3, 1.0f, 1000));
    mixer.Mix(out.data(), 64, 1, 22050);
    EXPECT_FLOAT_EQ(out[10], 1.0f);
    mixer.Stop(3);
    // A muted voice adds nothing, and voice 3 is gone, so only 0.5 * 0.5 = 0.25 is left. The three
    // mixes use 192 of the 1000 samples, so no clip ends on its own.
    mixer.SetVolume(2, 0.0f);
    mixer.Mix(out.data(), 64, 1, 22050);
    EXPECT_FLOAT_EQ(out[10], 0.25f);
}

TEST(AudioMixerTest, ALoopingVoicePlaysOnUntilStopped) {
    AudioMixer mixer;
    // The ten samples have to repeat a hundred times to fill the buffer. Without the loop flag the
    // end of the buffer would be silent.
    mixer.Start(Voice(7, 0.25f, 10, 1.0f, true));
    std::vector<float> out(1000);
    mixer.Mix(out.data(), 1000, 1, 22050);
    EXPECT_FLOAT_EQ(out[999], 0.25f);
    EXPECT_EQ(mixer.voiceCount(), 1);
    mixer.Stop(7);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(SdlAudioBackendTest, OpensTheDeviceAndTakesVoices) {
    auto backend = SdlAudioBackend::Open();
    // Opening can fail and give null, so stop before the pointer is used.
    ASSERT_NE(backend, nullptr);
    EXPECT_GT(backend->deviceRate(), 0);
    backend->Start(Voice(1, 0.5f, 22050));
    backend->SetVolume(1, 0.2f);
    backend->Stop(1);
}

using SdlInputTest = OffscreenFixture;

TEST_F(SdlInputTest, KeysMouseAndFingersArriveInFramePixelsWithYUp) {
    SdlInputBackend backend(*window_);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;
    backend.Translate(e);
    e.key.repeat = 1;  // held keys repeat: not a new press
    backend.Translate(e);
    // SDL_Event is a union shared by the event kinds, so it is cleared before being filled as
    // another kind.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    backend.Translate(e);
    e.button.which = SDL_TOUCH_MOUSEID;  // made up from a finger: left out
    backend.Translate(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 9000;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    backend.Translate(e);
    std::vector<InputEvent> events;
    backend.Poll(0.0, events);
    // Five events went in and three come out: the key repeat and the mouse press made up from a
    // finger are dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, KeyCode::A);
    EXPECT_EQ(events[1].type, InputEvent::Type::MouseDown);
    EXPECT_EQ(events[1].id, 0);
    // SDL counts y from the top, so 20 becomes 120 - 20 = 100.
    EXPECT_TRUE(events[1].position == Vector2(10.0f, kHeight - 20.0f));
    EXPECT_EQ(events[2].type, InputEvent::Type::TouchDown);
    EXPECT_EQ(events[2].id, 0);
    // Finger positions come as fractions of the window: (0.5, 0.25) from the top left becomes (80,
    // 90) from the bottom left.
    EXPECT_TRUE(events[2].position == Vector2(kWidth * 0.5f, kHeight * 0.75f));
    // Poll appends to the list and empties the backend's queue, so a second call adds nothing.
    backend.Poll(0.0, events);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeIdAndGiveItBackWhenLifted) {
    SdlInputBackend backend(*window_);
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        backend.Translate(e);
    };
    finger(SDL_FINGERDOWN, 500);
    finger(SDL_FINGERDOWN, 600);
    finger(SDL_FINGERUP, 500);
    // Finger 500 had id 0 and has just given it back, so 700 takes 0 although 600 still holds 1.
    finger(SDL_FINGERDOWN, 700);
    std::vector<InputEvent> events;
    backend.Poll(0.0, events);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[1].id, 1);
    EXPECT_EQ(events[2].id, 0);
    EXPECT_EQ(events[3].id, 0);
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfHeldKeysButtonsAndFingers) {
    SdlInputBackend backend(*window_);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    backend.Translate(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    backend.Translate(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    backend.Translate(e);
    std::vector<InputEvent> events;
    backend.Poll(0.0, events);
    // Drops the three presses, so that what follows holds only the releases caused by the lost
    // focus.
    events.clear();
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    backend.Translate(e);
    backend.Poll(0.0, events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyUp);
    EXPECT_EQ(events[0].key, KeyCode::Space);
    EXPECT_EQ(events[1].type, InputEvent::Type::MouseUp);
    // The finger ends as a cancel and not as a normal lift, so the two can be told apart.
    EXPECT_EQ(events[2].type, InputEvent::Type::TouchCancel);
    // Nothing is held any more: a second loss lets go of nothing.
    backend.Translate(e);
    events.clear();
    backend.Poll(0.0, events);
    EXPECT_TRUE(events.empty());
}

TEST_F(SdlInputTest, TheWindowFeedsTheInputModelAtTheStartOfTheFrame) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    // Goes through SDL's queue, so the frame itself must fetch the event before the input state is
    // read.
    SDL_PushEvent(&e);
    Frame();
    EXPECT_TRUE(runtime_->GetSubsystem<InputSystem>()->state().GetKeyDown(KeyCode::Space));
}

TEST_F(SdlInputTest, TheRuntimeMayHoldTheLastReferenceToItsWindow) {
    // A weak pointer watches the window without keeping it open.
    const std::weak_ptr<Window> window = window_;
    window_.reset();  // only the renderer keeps the window now; the input devices listen to it
    ASSERT_FALSE(window.expired());
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_TRUE(runtime_->GetSubsystem<InputSystem>()->state().GetKeyDown(KeyCode::Space));
    // The devices stop listening before the renderer lets the window go (the sanitizer build
    // reports it otherwise), and the window closes with the runtime.
    runtime_.reset();
    // The renderer went away with the runtime, so the pointer is cleared. TearDown later finds
    // both owners empty and has nothing left to release.
    renderer_ = nullptr;
    EXPECT_TRUE(window.expired());
}

}  // namespace
