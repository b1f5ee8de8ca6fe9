/*
 * Connects one shop item to the preview that all items share. Start finds the preview by tag and
 * takes the item's price, Update makes the preview's first child follow a static flag, and
 * DisplayReticleImage hands over the picture and price. Since the flag is static, every item asks
 * for the same state.
 */
#include "menu/DisplayReticle.h"

#include <string>

#include "data/Utility_MasterClass.h"
#include "menu/CrossHair_Item_Info.h"
#include "menu/SetImageReticleCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void DisplayReticle::Start() {
    if (!reticlePreview) reticlePreview = engine::GameObject::FindWithTag(SetImageReticleCanvas::kTag);
    if (!reticlePreview && !previewMissingReported_) {
        previewMissingReported_ = true;
        engine::Log::Warning("DisplayReticle on " + gameObject().name() + ": no crosshair preview (\"" +
                             SetImageReticleCanvas::kTag + "\") in this scene");
    }
    // Copied once, so crossPrice has to be set before Start runs; a later change does not reach
    // the preview.
    if (auto* item = GetComponent<CrossHair_Item_Info>()) getPrice = item->crossPrice;
}

// The preview's first child is what shows; the preview itself stays active so it can be found.
void DisplayReticle::Update() {
    engine::GameObject* preview = reticlePreview.get();
    if (preview == nullptr || preview->transform().childCount() == 0) return;
    engine::GameObject& shown = preview->transform().GetChild(0)->gameObject();
    // The comparison lets the first item that sees a change make it, and the others find nothing
    // to do.
    if (shown.activeSelf() != Utility_MasterClass::displayReticle) shown.SetActive(Utility_MasterClass::displayReticle);
}

void DisplayReticle::DisplayReticleImage() {
    engine::GameObject* preview = reticlePreview.get();
    auto* canvas = preview != nullptr ? preview->GetComponent<SetImageReticleCanvas>() : nullptr;
    if (canvas == nullptr) return;
    // Without a renderer an empty sprite is passed, and the price is still sent.
    engine::SpriteRenderer* renderer = spriteRendererGObject.get();
    canvas->SetReticle(renderer != nullptr ? renderer->sprite() : engine::SpritePtr(), std::to_string(getPrice));
}
