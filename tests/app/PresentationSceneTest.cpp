/*
 * Builds a small shooting range in code, plays an input script against it without a window and
 * checks what happened. The fixture registers BuildRange under a scene name, and GameMain::Run
 * loads that scene and feeds it the script's touches and mouse moves. A click on the button calls
 * Range, which starts the animator, the particles and a sound, while the slider sets the volume of
 * the gun's AudioSource. Range writes its findings to the global g_report, which the tests read
 * once Run has returned and which must be cleared before each run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameMain.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/TemporaryFolder.h"

using namespace engine;

namespace {

// What the scene saw, read after the run has ended.
struct Report {
    int shots = 0;
    int recoilEvents = 0;
    int mostParticles = 0;
    // A negative start value cannot be mistaken for a volume, so a run in which Update never came
    // is noticed.
    float volume = -1.0f;
    std::string stateAfterRecoil;
};
// Global because the scene is built by a plain registered function, which gets nothing from the
// test.
Report g_report;

// The scene's one behaviour: fires on the button, counts the gun's animation events and
// turns the volume with the slider.
class Range : public Behaviour {
public:
    // Makes the two methods callable by name. The button's listener asks for "Fire" and the recoil
    // clip's event for "Recoiled", so the texts here must match those used in BuildRange and
    // GunController.
    const MethodTable& methods() const override {
        static const auto table = MethodTable::Of<Range>({{"Fire", &Range::Fire}, {"Recoiled", &Range::Recoiled}});
        return table;
    }
    void Update() override {
        // Keeps the highest count seen, because the particles live only 0.2 seconds and are gone
        // when the run ends.
        if (Particles()->particleCount() > g_report.mostParticles) g_report.mostParticles = Particles()->particleCount();
        g_report.volume = GetComponent<AudioSource>()->volume();
    }

    Animator* animator = nullptr;
    Handle<ParticleSystem> muzzle;

private:
    ParticleSystem* Particles() { return muzzle.get(); }
    void Recoiled() {
        ++g_report.recoilEvents;
        // Taken at the moment of the event, since the animator leaves the Recoil state again
        // before the test can look.
        g_report.stateAfterRecoil = animator->currentStateName();
    }
    // Runs on each click of the fire button and starts all three effects together; the animator
    // answers later through Recoiled.
    void Fire() {
        ++g_report.shots;
        animator->SetTrigger("Shoot");
        muzzle->Play();
        GetComponent<AudioSource>()->PlayOneShot(SoundSynth::Gunshot());
    }
};

// Two states in a loop: the Shoot trigger leads from Idle to Recoil, and the end of the recoil
// leads back. The event sits at 0.1 in a clip 0.25 long, so it comes while Recoil is still the
// current state.
AnimatorControllerPtr GunController() {
    auto recoil = std::make_shared<AnimationClip>();
    recoil->length = 0.25f;
    recoil->events.push_back({0.1f, "Recoiled"});
    auto idle = std::make_shared<AnimationClip>();
    idle->loop = true;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Recoil", recoil);
    c->AddTrigger("Shoot");
    c->AddTransition("Idle", "Recoil").When("Shoot");
    c->AddTransition("Recoil", "Idle").AtExitTime(1.0f);
    return c;
}

GameObject* Element(Transform& parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent, false);
    auto& rect = RectTransform::Of(*o);
    // Both anchors sit in the parent's corner at the origin, so positions count from there and can
    // be compared directly with the script's coordinates.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.sizeDelta(size);
    rect.anchoredPosition(centre);
    o->AddComponent<Image>();
    return o;
}

void BuildRange(Scene&) {
    GameObject* gun = GameObject::Create("Gun");
    auto* range = gun->AddComponent<Range>();
    // Range's Update uses the AudioSource without a check, so the gun must have one before the
    // first frame.
    gun->AddComponent<AudioSource>();
    range->animator = gun->AddComponent<Animator>();
    range->animator->runtimeAnimatorController(GunController());

    GameObject* muzzle = GameObject::Create("MuzzleFlash");
    muzzle->transform().SetParent(&gun->transform(), false);
    auto* flash = muzzle->AddComponent<ParticleSystem>();
    // The flash must not start by itself, or particles would be counted without a shot.
    flash->main.playOnAwake = false;
    flash->main.loop = false;
    flash->main.duration = 0.1f;
    flash->main.startLifetime = 0.2f;
    flash->emission.rateOverTime = 0.0f;
    // With a rate of zero the particles come only from this burst, 15 for each Play. The first
    // flash has died out long before the second shot, so the highest count stays 15 and not 30.
    flash->emission.SetBurst(0, {0.0f, 15});
    range->muzzle = Handle<ParticleSystem>(flash);

    GameObject* hud = GameObject::Create("Hud");
    auto* canvas = hud->AddComponent<Canvas>();
    // The same size as the script's screen line, so one canvas unit is one pixel and the script
    // can aim by the numbers used below.
    canvas->referenceResolution = {1280, 720};
    auto* fire = Element(hud->transform(), "FireButton", {1100, 150}, {200, 200})->AddComponent<Button>();
    fire->onClick.AddListener(range, "Fire");
    auto* volume = Element(hud->transform(), "VolumeSlider", {640, 650}, {400, 40})->AddComponent<Slider>();
    // Set before the listener is added, so this first value does not go through the handler.
    volume->value(1.0f);
    // The handler keeps a handle and tests it, so a slider change after the source is destroyed
    // does nothing.
    volume->onValueChanged.AddListener([source = Handle<AudioSource>(gun->GetComponent<AudioSource>())](float v) {
        if (source) source->volume(v);
    });
}

class PresentationSceneTest : public ::testing::Test {
protected:
    PresentationSceneTest() {
        g_report = {};
        SceneManager::RegisterScene("PresentationRange", BuildRange);
    }
    // The runs ask for the Error level, which would otherwise stay on for later tests in the
    // process.
    ~PresentationSceneTest() override { Log::SetLevel(LogLevel::Info); }

    int RunHeadless(const std::string& script, long long frames) {
        // The unnamed stream is closed at the end of this statement, so the script is complete on
        // disk before the run reads it.
        std::ofstream(scriptPath) << script;
        Options options;
        options.headless = true;
        options.scene = "PresentationRange";
        options.frames = frames;
        options.input = scriptPath.string();
        options.offline = true;
        options.cloudDir = (folder.Path() / "cloud").string();
        options.logLevel = LogLevel::Error;
        return GameMain::Run(options);
    }

    // Must stay above scriptPath, whose initial value is made from it: members are set up in the
    // order they are declared.
    support::TemporaryFolder folder;
    std::filesystem::path scriptPath = folder.Path() / "input.txt";
};

TEST_F(PresentationSceneTest, AScriptedFightDrivesTheButtonSliderAnimatorAndParticles) {
    const char* script =
        "0.0 screen 1280 720\n"
        "0.20 touch down 1 1100 150\n"   // tap the fire button
        "0.25 touch up 1 1100 150\n"
        "0.50 mouse down 0 540 650\n"    // drag the volume slider down to a quarter
        "0.55 mouse move 500 650\n"
        "0.60 mouse up 0 540 650\n"
        "1.00 touch down 2 1150 100\n"   // and fire again
        "1.02 touch up 2 1150 100\n"
        "1.05 touch down 3 100 100\n"    // a tap on nothing
        "1.07 touch up 3 100 100\n";
    ASSERT_EQ(RunHeadless(script, 120), 0);
    // The button covers 1000 to 1200 across and 50 to 250 up, so the taps at (1100, 150) and
    // (1150, 100) hit it and the one at (100, 100) does not.
    EXPECT_EQ(g_report.shots, 2);
    EXPECT_EQ(g_report.recoilEvents, 2);
    EXPECT_EQ(g_report.stateAfterRecoil, "Recoil");
    EXPECT_EQ(g_report.mostParticles, 15);
    // The slider spans 440 to 840. The move to 500 would give 0.15 and the release at 540 gives
    // (540 - 440) / 400 = 0.25, so the place of the release must count.
    EXPECT_NEAR(g_report.volume, 0.25f, 1e-4f);
}

TEST_F(PresentationSceneTest, ABadInputScriptStopsTheRunBeforeItStarts) {
    EXPECT_EQ(RunHeadless("0.1 key down NoSuchKey\n", 10), 2);
    EXPECT_EQ(g_report.shots, 0);
}

}  // namespace
