#include "menu/MoveAndShoot.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace {

const std::string kMouseX = "Mouse X";
const std::string kHorizontal = "Horizontal";
const std::string kVertical = "Vertical";

}  // namespace

void MoveAndShoot::Update() {
    const float turn = engine::Input::GetAxis(kMouseX) * engine::Time::deltaTime() * speedRot;
    transform().Rotate({0.0f, turn, 0.0f});
}

// The step is not scaled by the step's time: the fixed step is what sets the pace.
void MoveAndShoot::FixedUpdate() {
    const float ahead = engine::Input::GetAxis(kVertical) * speed;
    const float side = engine::Input::GetAxis(kHorizontal) * speed;
    transform().Translate({ahead, 0.0f, -side});
}
