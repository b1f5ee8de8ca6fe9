/*
 * Switches a button's image component on or off; the static flag lets just the first button
 * without one log a warning.
 */
#include "combat/ButtonImage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

void ButtonImage::Switch(engine::GameObject& button, bool onOff) {
    if (auto* image = button.GetComponent<engine::Image>()) {
        image->enabled(onOff);
        return;
    }
    static bool warned = false;
    if (!warned) engine::Log::Warning("Fire control " + button.name() + " has no image to switch");
    warned = true;
}
