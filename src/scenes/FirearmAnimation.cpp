/*
 * Builds the weapons' animator controllers in code, from short clips of position and rotation
 * keys. Magazine and Bolt share the idle and shot clips and add their own reloads; Sway stands
 * alone. Timed events in the clips call back by name at set moments, so game state advances with
 * the motion. Magazine states end by running out, while the bolt, round reload and sway states
 * last until their flag clears.
 */
#include "scenes/FirearmAnimation.h"

#include <memory>

#include "combat/Firearm.h"
#include "combat/Sniper_Weaponize.h"
#include "combat/WeaponSwayControl.h"

namespace {

using engine::AnimationClip;
using engine::TransformTrack;
using Key = TransformTrack::Key;

// Callers give just the property and its keys, listed in rising time; all the tracks share one
// target.
TransformTrack Track(TransformTrack::Property property, std::vector<Key> keys) {
    TransformTrack track;
    track.path = "";
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

// Tracks and events are left for the caller to fill. The length is set apart from the keys, so a
// change to one usually needs the other changed too.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

std::shared_ptr<AnimationClip> Idle() {
    auto clip = Clip(FirearmAnimation::kIdle, 1.0f, true);
    // One zero key per property holds the model at rest. Both are needed: the round reload ends
    // lowered by 0.05 and rolled 30 degrees, and this clip is what brings the model back.
    clip->tracks = {Track(TransformTrack::Property::LocalPosition, {{0.0f, {}}}),
                    Track(TransformTrack::Property::LocalEulerAngles, {{0.0f, {}}})};
    return clip;
}

// The muzzle jumps up a few degrees and settles.
std::shared_ptr<AnimationClip> Shoot() {
    auto clip = Clip(Firearm::kShootState, FirearmAnimation::kShootSeconds, false);
    clip->tracks = {Track(TransformTrack::Property::LocalEulerAngles,
                          {{0.0f, {}}, {0.03f, {-6.0f, 0.0f, 0.0f}}, {FirearmAnimation::kShootSeconds, {}}})};
    return clip;
}

// The weapon dips and rolls to show its magazine well, and comes back up.
std::shared_ptr<AnimationClip> MagazineReload(const std::string& name) {
    const float end = FirearmAnimation::kReloadSeconds;
    auto clip = Clip(name, end, false);
    // Both magazine events, at 0.25 and 0.75, fall while the pose is held between 0.2 and 0.9.
    // ReloadDone comes at 1.1, just before the end at 1.2, so a reload broken off earlier never
    // reaches it.
    clip->events = {{FirearmAnimation::kMagOutAt, "PlayMagOut"},
                    {FirearmAnimation::kMagInAt, "PlayMagIn"},
                    {FirearmAnimation::kReloadDoneAt, "ReloadDone"}};
    clip->tracks = {
        Track(TransformTrack::Property::LocalPosition,
              {{0.0f, {}}, {0.2f, {0.0f, -0.08f, -0.04f}}, {0.9f, {0.0f, -0.08f, -0.04f}}, {end, {}}}),
        Track(TransformTrack::Property::LocalEulerAngles,
              {{0.0f, {}}, {0.2f, {15.0f, 0.0f, 35.0f}}, {0.9f, {15.0f, 0.0f, 35.0f}}, {end, {}}}),
    };
    return clip;
}

std::shared_ptr<AnimationClip> Cock() {
    const float end = FirearmAnimation::kCockSeconds;
    auto clip = Clip("Cock", end, false);
    // Ejection at 0.2 and the forward stroke at 0.4 fall within the held roll, from 0.15 to 0.45.
    // CockDone must stay inside the 0.6 second length or it would not fire.
    clip->events = {{0.1f, "ReloadRepetirBack"},
                    {0.2f, "EjectNow"},
                    {0.4f, "ReloadRepetirForward"},
                    {FirearmAnimation::kCockDoneAt, "CockDone"}};
    clip->tracks = {Track(TransformTrack::Property::LocalEulerAngles,
                          {{0.0f, {}}, {0.15f, {0.0f, 0.0f, -20.0f}}, {0.45f, {0.0f, 0.0f, -20.0f}}, {end, {}}})};
    return clip;
}

// One round pressed in per pass, the rifle rolled on its side.
std::shared_ptr<AnimationClip> RoundReload() {
    const float end = FirearmAnimation::kRoundSeconds;
    auto clip = Clip("Reload", end, true);
    // Each pass reports its round at 0.45 of 0.5 seconds, so at speed 1 the fourth round arrives
    // at 1.95. Leaving in mid-pass before that point loads nothing for that pass.
    clip->events = {{0.3f, "PlayMagIn"}, {FirearmAnimation::kReloadOneAt, "ReloadOne"}};
    // First and last keys match, so the loop repeats without a jump.
    clip->tracks = {
        Track(TransformTrack::Property::LocalPosition,
              {{0.0f, {0.0f, -0.05f, 0.0f}}, {0.3f, {0.0f, -0.07f, 0.0f}}, {end, {0.0f, -0.05f, 0.0f}}}),
        Track(TransformTrack::Property::LocalEulerAngles, {{0.0f, {5.0f, 0.0f, 30.0f}}, {end, {5.0f, 0.0f, 30.0f}}}),
    };
    return clip;
}

}  // namespace

// The given name serves as both state and clip name. No transition leads into the shot or the
// reload, so the weapon's code must start them by name; each falls back to idle after one full
// play.
engine::AnimatorControllerPtr FirearmAnimation::Magazine(const std::string& reloadState) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(kIdle, Idle());
    controller->AddState(Firearm::kShootState, Shoot());
    controller->AddState(reloadState, MagazineReload(reloadState));
    controller->AddTransition(Firearm::kShootState, kIdle).AtExitTime(1.0f);
    controller->AddTransition(reloadState, kIdle).AtExitTime(1.0f);
    return controller;
}

engine::AnimatorControllerPtr FirearmAnimation::Bolt() {
    const std::string cock = Sniper_Weaponize::kCockFlag;
    const std::string reloading = Sniper_Weaponize::kReloadingFlag;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(cock);
    controller->AddBool(reloading);
    controller->AddState(kIdle, Idle());
    controller->AddState(Firearm::kShootState, Shoot());
    controller->AddState("Cock", Cock());
    controller->AddState("Reload", RoundReload());
    // From any state, so a reload can cut short a shot or a bolt stroke.
    controller->AddAnyStateTransition("Reload").When(reloading);
    controller->AddTransition("Reload", kIdle).WhenNot(reloading);
    controller->AddTransition(kIdle, "Cock").When(cock);
    // A flag raised during the shot starts the bolt without waiting for the shot to finish; one
    // raised later is caught by the transition from idle.
    controller->AddTransition(Firearm::kShootState, "Cock").When(cock);
    controller->AddTransition(Firearm::kShootState, kIdle).AtExitTime(1.0f);
    // There is no exit time here: the bolt state lasts until the flag is cleared, and clearing it
    // before 0.55 seconds skips CockDone.
    controller->AddTransition("Cock", kIdle).WhenNot(cock);
    return controller;
}

engine::AnimatorControllerPtr FirearmAnimation::Sway() {
    auto still = Clip("Still", 1.0f, true);
    // Keys the same property as the sway, so stopping in mid-step brings the holder back to
    // centre.
    still->tracks = {Track(TransformTrack::Property::LocalPosition, {{0.0f, {}}})};
    // A figure of eight, one step per half.
    auto sway = Clip("Sway", 0.8f, true);
    // The sideways offset changes sign between 0.2 and 0.6 while the dip stays at -0.006, and both
    // halves cross the centre at 0.4. That makes two steps of 0.4 seconds per loop.
    sway->tracks = {Track(TransformTrack::Property::LocalPosition, {{0.0f, {}},
                                                                    {0.2f, {0.008f, -0.006f, 0.0f}},
                                                                    {0.4f, {0.0f, 0.0f, 0.0f}},
                                                                    {0.6f, {-0.008f, -0.006f, 0.0f}},
                                                                    {0.8f, {}}})};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(WeaponSwayControl::kSwayFlag);
    controller->AddState("Still", still);
    controller->AddState("Sway", sway);
    controller->AddTransition("Still", "Sway").When(WeaponSwayControl::kSwayFlag);
    controller->AddTransition("Sway", "Still").WhenNot(WeaponSwayControl::kSwayFlag);
    return controller;
}
