/*
 * Puts the given material on the plane's mesh renderer; a missing plane and a missing renderer
 * both end in the same warning.
 */
#include "world/SetMaterial.h"

#include "platform/render/MeshRenderer.h"

void SetMaterial::SetGroundMaterial(std::shared_ptr<engine::Material> mat) {
    engine::MeshRenderer* mesh = plane ? plane->GetComponent<engine::MeshRenderer>() : nullptr;
    if (mesh == nullptr) {
        missing_.Say("SetMaterial: no plane with a mesh to colour");
        return;
    }
    mesh->sharedMaterial(std::move(mat));
}
