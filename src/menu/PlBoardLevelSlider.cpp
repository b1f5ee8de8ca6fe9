/*
 * Copies the kill count into the slider once, at start.
 */
#include "menu/PlBoardLevelSlider.h"

#include "data/Player_Data.h"

void PlBoardLevelSlider::Start() {
    if (engine::Slider* slider = levelSlider.get()) slider->value(static_cast<float>(Player_Data::KillCount()));
}
