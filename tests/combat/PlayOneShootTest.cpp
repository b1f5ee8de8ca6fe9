/*
 * Runs a one-shot sound player and a head shot slider script in a loaded scene, then checks the
 * voices that started or the animator flag that changed. The sound tests first call Speaker, which
 * builds an object with its own audio source, one main clip and two numbered ones. The test then
 * enables, disables or calls the player through a handle kept on the fixture. The slider test
 * builds its own scene and reaches the script by handler name.
 */
#include <gtest/gtest.h>

#include "AvatarScene.h"
#include "CombatFixture.h"
#include "combat/PlayOneShoot.h"
#include "combat/SliderHeadshotAnimationScript.h"
#include "data/SceneNames.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

namespace {

class PlayOneShootTest : public CombatFixture {
protected:
    // The two flags are set after AddComponent, yet the first enable is expected to obey them, so
    // the object has to be filled inside the load callback. Setting them once Load has returned
    // would be too late for that first play.
    void Speaker(bool onEnable, bool onDisable) {
        Load(SceneNames::kSinglePlayer, [=, this] {
            engine::GameObject* object = engine::GameObject::Create("Speaker");
            auto* player = object->AddComponent<PlayOneShoot>();
            player->speaker = object->AddComponent<engine::AudioSource>();
            player->clipToPlay = AvatarScene::Clip("main");
            player->aditionalClips = {AvatarScene::Clip("extra0"), AvatarScene::Clip("extra1")};
            player->playOnEnable = onEnable;
            player->playOnDisable = onDisable;
            sounds = player;
        });
    }
    engine::Handle<PlayOneShoot> sounds;
};

TEST_F(PlayOneShootTest, PlaysOnEnableAndOnDisableWhenAsked) {
    Speaker(true, true);
    EXPECT_EQ(Played("main"), 1);
    // Disabling plays the first numbered clip, not the main one; enabling again brings the main
    // clip to two plays.
    sounds->gameObject().SetActive(false);
    EXPECT_EQ(Played("extra0"), 1);
    sounds->gameObject().SetActive(true);
    EXPECT_EQ(Played("main"), 2);
}

TEST_F(PlayOneShootTest, NumberedClipOutsideTheClipsPlaysNothing) {
    Speaker(false, false);
    // The number is a zero-based index into two clips: 1 is extra1, 2 is one past the end and -1
    // lies before the start.
    sounds->PlayOneShootClipNumberred(1);
    sounds->PlayOneShootClipNumberred(2);
    sounds->PlayOneShootClipNumberred(-1);
    EXPECT_EQ(Played("extra1"), 1);
    // A total of one voice also rules out a fallback to some other clip for the bad numbers.
    EXPECT_EQ(engine::AudioSystem::Current()->voices().size(), 1u);
}

TEST_F(PlayOneShootTest, WithoutASpeakerNothingPlays) {
    Speaker(false, false);
    sounds->speaker.Reset();
    sounds->PlayOneShootClip();
    // The static form takes its clip and source as arguments, so it needs its own check with a
    // null source.
    PlayOneShoot::PlayOneShootClip(AvatarScene::Clip("given"), nullptr);
    EXPECT_TRUE(engine::AudioSystem::Current()->voices().empty());
}

TEST_F(PlayOneShootTest, HeadShotSliderEventsSetAndClearItsFlag) {
    engine::Handle<SliderHeadshotAnimationScript> slider;
    Load(SceneNames::kSinglePlayer, [&] {
        engine::GameObject* object = engine::GameObject::Create("Head Shot Slider");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddBool(SliderHeadshotAnimationScript::kFlag);
        controller->AddState("Idle", std::make_shared<engine::AnimationClip>());
        auto* animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(controller);
        slider = object->AddComponent<SliderHeadshotAnimationScript>();
        slider->sliderHeadShotAnimation = animator;
    });
    // The handler is found by its string name, so the result is checked too: renaming the method
    // would compile but fail here.
    EXPECT_TRUE(slider->gameObject().CallOnBehaviours("PlayOnlyOnce"));
    EXPECT_TRUE(slider->sliderHeadShotAnimation->GetBool(SliderHeadshotAnimationScript::kFlag));
    EXPECT_TRUE(slider->gameObject().CallOnBehaviours("StopPlaybackAnimation"));
    EXPECT_FALSE(slider->sliderHeadShotAnimation->GetBool(SliderHeadshotAnimationScript::kFlag));
}

}  // namespace
