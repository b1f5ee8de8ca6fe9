/*
 * Shows an instruction beside the core on Start; AddPortalCoreToPlayer, reachable by name through
 * the method table, credits one core and removes both objects.
 */
#include "world/PickupThePortalCore.h"

#include "data/Player_Data.h"
#include "platform/core/GameObject.h"

const engine::MethodTable& PickupThePortalCore::methods() const {
    static const auto table = engine::MethodTable::Of<PickupThePortalCore>({
        {"AddPortalCoreToPlayer", &PickupThePortalCore::AddPortalCoreToPlayer},
    });
    return table;
}

void PickupThePortalCore::Start() {
    if (instructionText)
        instruction = engine::Instantiate(instructionText, transform().position(), engine::Quaternion::identity());
}

void PickupThePortalCore::AddPortalCoreToPlayer() {
    if (taken) return;
    taken = true;
    Player_Data::PowerCores(1);
    // The copy was instantiated without a parent, so destroying the core alone would leave it in
    // the scene.
    if (instruction) engine::Object::Destroy(instruction.get());
    engine::Object::Destroy(&gameObject());
}
