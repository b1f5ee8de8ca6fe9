/*
 * Offers two methods by name that raise and clear one animator flag; without an animator both do
 * nothing.
 */
#include "combat/SliderHeadshotAnimationScript.h"

const engine::MethodTable& SliderHeadshotAnimationScript::methods() const {
    // Built at the first call and shared by all instances; a renamed method must keep its string,
    // which callers use to find it.
    static const auto table = engine::MethodTable::Of<SliderHeadshotAnimationScript>({
        {"PlayOnlyOnce", &SliderHeadshotAnimationScript::PlayOnlyOnce},
        {"StopPlaybackAnimation", &SliderHeadshotAnimationScript::StopPlaybackAnimation},
    });
    return table;
}

void SliderHeadshotAnimationScript::PlayOnlyOnce() {
    if (sliderHeadShotAnimation) sliderHeadShotAnimation->SetBool(kFlag, true);
}

void SliderHeadshotAnimationScript::StopPlaybackAnimation() {
    if (sliderHeadShotAnimation) sliderHeadShotAnimation->SetBool(kFlag, false);
}
