#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/gfx/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/ZombieType.h"

// The reward pop-up of a fight, on the object tagged "RewardSystem". Each kill starts one pop-up
// routine, and it is the routine that pays the kill (ScoringManager), so a pop-up is never shown
// for a kill that was not paid.
class RewardSystem : public engine::Behaviour {
public:
    static constexpr const char* kTag = "RewardSystem";
    static constexpr const char* kDisplayParameter = "Display";
    static constexpr float kSecondsPerPopUp = 1.0f;

    engine::Handle<engine::Image> rewardIcon;
    std::vector<engine::SpritePtr> rewardIconS;  // 0 body kill, 1 head shot
    engine::Handle<engine::Text> amountOfReward;
    engine::Handle<engine::Animator> rewardAnimation;
    engine::Coroutine rewrdConsecDisplay;  // the routine started last; kept, not used

    // index 0 body kill, 1 head shot.
    void DisplayReward(int index, ZombieType zt);
    void DisableRewardSystem();
    void StopPlayback();

    const engine::MethodTable& methods() const override;

private:
    engine::Routine PopUp(int index, ZombieType zt);
    void Show(int index);
};
