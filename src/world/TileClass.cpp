/*
 * Shows the cube on portal tiles only, and later frees such a tile: StartCleaningTheTile plays the
 * effect and invokes StartAnimation by name, which passes portal tiles on to MakeMeFree.
 */
#include "world/TileClass.h"

#include "platform/render/MeshRenderer.h"

const engine::MethodTable& TileClass::methods() const {
    // The key must stay equal to the name given to Invoke.
    static const auto table = engine::MethodTable::Of<TileClass>({{"StartAnimation", &TileClass::StartAnimation}});
    return table;
}

void TileClass::Start() {
    if (!portalCube) {
        if (spawnerTile) noCube_.Say("TileClass: a portal tile without its portalCube");
        return;
    }
    portalCube->SetActive(spawnerTile);
}

void TileClass::StartCleaningTheTile() {
    // The first call sets the flag, on ordinary tiles too, so a repeated event replays nothing.
    if (cleaned_) return;
    if (cleaningInProgress) cleaningInProgress->Play();
    Invoke("StartAnimation", 0.0f);
    cleaned_ = true;
}

void TileClass::StartAnimation() {
    if (spawnerTile) MakeMeFree();
}

void TileClass::MakeMeFree() {
    // This can also be called directly, so it tests the tile's kind itself.
    if (!spawnerTile) return;
    if (coreTileAnimator) {
        coreTileAnimator->Play(kGoDownState);
        coreTileAnimator->SetBool(kGoDownBool, true);
    }
    if (auto* mesh = GetComponent<engine::MeshRenderer>(); mesh != nullptr && onFreeTileMat) {
        mesh->material(onFreeTileMat);
    }
    if (portalCube) portalCube->SetActive(false);
}
