/*
 * Turns the image on this object on or off through two named methods that share SetDot. Only the
 * component is switched, so the object's own active state stays as it is.
 */
#include "menu/ManyRaycasterImageDisable.h"

#include "platform/ui/Image.h"

const engine::MethodTable& ManyRaycasterImageDisable::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ManyRaycasterImageDisable>(
        {{"DisableDotImage", &ManyRaycasterImageDisable::DisableDotImage},
         {"EnableDotImage", &ManyRaycasterImageDisable::EnableDotImage}});
    return table;
}

void ManyRaycasterImageDisable::DisableDotImage() { SetDot(false); }
void ManyRaycasterImageDisable::EnableDotImage() { SetDot(true); }

void ManyRaycasterImageDisable::SetDot(bool on) {
    // Looked up on each call; without an image nothing happens.
    if (auto* image = GetComponent<engine::Image>()) image->enabled(on);
}
