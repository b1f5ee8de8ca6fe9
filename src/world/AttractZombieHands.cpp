#include "world/AttractZombieHands.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "world/Walking_13.h"

void AttractZombieHands::Awake() { walking_13 = GetComponentInParent<Walking_13>(); }

void AttractZombieHands::Update() {
    if (walking_13 && walking_13->dead) return;
    if (engine::Time::timeScale() == 0.0f && attractForce > 0.0f) {
        attractForce = 0.0f;
        return;
    }
    if (attractForce <= attractLimit) attractForce += kGrowth;
    // While time stands still the physics drops this force, so nothing piles up for the resume.
    if (zombieHand) zombieHand->AddForce((transform().position() - zombieHand->position()) * attractForce);
}
