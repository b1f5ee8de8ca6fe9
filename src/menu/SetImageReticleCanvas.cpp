/*
 * Shows a crosshair's picture and price line in the preview, skipping a widget that is not there.
 */
#include "menu/SetImageReticleCanvas.h"

void SetImageReticleCanvas::SetReticle(const engine::SpritePtr& image, const std::string& text) {
    if (engine::Image* shown = reticleImage.get(); shown != nullptr && shown->sprite() != image) shown->sprite(image);
    if (engine::Text* line = price.get()) line->text("Zollars: " + text);
}
