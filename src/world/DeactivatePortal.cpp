/*
 * Raises a shared static flag when the detector enters; nothing here lowers it again.
 */
#include "world/DeactivatePortal.h"

#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void DeactivatePortal::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == kDetectorTag) Utility_MasterClass::portalZonedIn = true;
}
