/*
 * Turns a call made by name through the method table into one blow of 1000 to the linked tile, or
 * a warning when no tile is linked.
 */
#include "world/DestroyPortalTIle.h"

#include "platform/core/Log.h"

const engine::MethodTable& DestroyPortalTIle::methods() const {
    static const auto table = engine::MethodTable::Of<DestroyPortalTIle>({
        {"DestroyImediateThisTIle", &DestroyPortalTIle::DestroyImediateThisTIle},
    });
    return table;
}

void DestroyPortalTIle::DestroyImediateThisTIle() {
    if (OnDisableLetGO* tile = onDisable.get()) {
        tile->DamageTaken(kBlast);
        return;
    }
    engine::Log::Warning("DestroyPortalTIle on " + gameObject().name() + " has no tile to blow up");
}
