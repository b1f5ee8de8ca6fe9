/*
 * Sets an image's visibility each frame from the shared aiming flag.
 */
#include "combat/ReticleControl.h"

#include "data/Utility_MasterClass.h"

void ReticleControl::Update() {
    if (reticle) reticle->enabled(!Utility_MasterClass::aimDownTheScope);
}
