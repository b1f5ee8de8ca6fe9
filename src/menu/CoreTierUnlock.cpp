#include "menu/CoreTierUnlock.h"

#include <vector>

#include "data/Player_Data.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

// The unlock material goes first and the renderer's second material stays behind it; a renderer
// with a single material keeps that one as the second, and one with none gets the unlock alone.
void CoreTierUnlock::Start() {
    if (Player_Data::Tier() < unlockAtTier) return;
    auto* surface = GetComponentInChildren<engine::MeshRenderer>();
    if (surface == nullptr) {
        engine::Log::Warning("CoreTierUnlock on " + gameObject().name() + ": no mesh renderer to unlock");
        return;
    }
    const std::vector<std::shared_ptr<engine::Material>>& present = surface->sharedMaterials();
    std::vector<std::shared_ptr<engine::Material>> unlocked{addUnlockMaterial};
    if (present.size() >= 2) unlocked.push_back(present[1]);
    else if (present.size() == 1) unlocked.push_back(present[0]);
    surface->sharedMaterials(std::move(unlocked));
}
