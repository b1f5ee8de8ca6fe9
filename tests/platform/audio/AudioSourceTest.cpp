/*
 * Plays clips through an AudioSource while a recording backend logs what it is asked to do, so
 * that voices and backend calls can be checked without a sound device. The fixture gives the
 * backend a pointer to its log and puts one source on one object, which the tests switch off,
 * destroy or play through a pause. The last test needs none of this and measures the synthesised
 * clips directly.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSynth.h"

using namespace engine;

namespace {

// Notes what the backend is asked to do.
class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(std::vector<std::string>* log) : log_(log) {}
    void Start(const AudioVoice& v) override { log_->push_back("start " + v.clip->name()); }
    void Stop(int) override { log_->push_back("stop"); }
    void SetVolume(int, float) override { log_->push_back("volume"); }

private:
    std::vector<std::string>* log_;
};

// Makes a clip of constant samples at 1000 a second, so its length follows from the count: 0.5 s
// gives 500 samples.
AudioClipPtr Tone(const char* name, float seconds) {
    return AudioClip::Create(name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.5f));
}

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() {
        audio = runtime.GetSubsystem<AudioSystem>();
        audio->SetBackend(std::make_unique<RecordingBackend>(&backendLog));
        object = GameObject::Create("Zombie");
        source = object->AddComponent<AudioSource>();
    }
    // The scene goes before the log the backend writes into.
    ~AudioSourceTest() override { runtime.Shutdown(); }
    AudioSystem* audio;
    GameObject* object;
    AudioSource* source;
    // A derived class's members are destroyed before those of its base, so this log would go
    // before the inherited runtime if the destructor did not shut that down first.
    std::vector<std::string> backendLog;
};

TEST_F(AudioSourceTest, AOneShotOutlivesItsSourcesObject) {
    source->clip(Tone("growl", 5.0f));
    source->Play();
    source->PlayOneShot(Tone("death", 0.5f));
    object->SetActive(false);
    // The source's own clip stops with it; the one-shot plays on.
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(audio->voices().size(), 1u);
    EXPECT_EQ(audio->voices()[0].clip->name(), "death");
    Object::Destroy(object);
    Frames(20);
    EXPECT_EQ(audio->voices().size(), 1u);
    Frames(20);  // past half a second
    EXPECT_TRUE(audio->voices().empty());
    // Two voices started but only one stop is logged: being cut short and running out do not both
    // reach the backend's Stop.
    EXPECT_EQ(backendLog, (std::vector<std::string>{"start growl", "start death", "stop"}));
}

TEST_F(AudioSourceTest, ADisabledObjectCanStillSoundAOneShotButNotPlay) {
    object->SetActive(false);
    source->clip(Tone("hurt", 1.0f));
    source->Play();
    source->PlayOneShot(source->clip());
    // Only the one-shot got a voice; Play on the inactive object left a warning instead.
    EXPECT_EQ(audio->voices().size(), 1u);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeThroughThePause) {
    source->clip(Tone("music", 0.2f));
    source->Play();
    Time::timeScale(0.0f);
    // Six frames of 0.02 s bring the clip to 0.12 s although game time stands still; six more make
    // 0.24 s, past its end at 0.2 s.
    Frames(6, 0.02);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.12f, 1e-4f);
    Frames(6, 0.02);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndVolumeFollows) {
    source->clip(Tone("loop", 1.0f));
    source->loop = true;
    source->Play();
    // Two seconds, twice the clip's length, so only looping can keep it playing.
    Frames(100, 0.02);
    EXPECT_TRUE(source->isPlaying());
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    // Volume is held to at most 1, so 3 reads back as 1.
    source->volume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->volume(0.5f);
    // The new volume must reach the voice that is already sounding, not just the next one.
    EXPECT_EQ(audio->voices()[0].volume, 0.5f);
}

TEST(SoundSynthTest, TheMadeSoundsAreShortQuietEnoughAndRepeatable) {
    for (const AudioClipPtr& clip :
         {SoundSynth::Gunshot(), SoundSynth::ReloadClick(), SoundSynth::Hit(), SoundSynth::Explosion(), SoundSynth::UiTick()}) {
        EXPECT_GT(clip->length(), 0.0f) << clip->name();
        EXPECT_LT(clip->length(), 2.0f) << clip->name();
        float peak = 0.0f;
        // Takes the absolute value, so that a swing below zero counts towards the peak as well.
        for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << clip->name();
        EXPECT_LE(peak, 1.0f) << clip->name();
    }
    // Compares the pointers, not the samples: asking twice must give the same clip.
    EXPECT_EQ(SoundSynth::Gunshot(), SoundSynth::Gunshot());
}

}  // namespace
