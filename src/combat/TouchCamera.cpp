/*
 * Drives the camera by how far the fingers moved since the last frame. Update picks Pan or
 * PinchAndRoll by the number of touches, and the filled entries of oldTouchPositions tell which
 * gesture is under way. When a gesture begins, its first frame only records positions, so the view
 * does not jump.
 */
#include "combat/TouchCamera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

using engine::Vector2;
using engine::Vector3;

void TouchCamera::Update() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    const int touches = engine::Input::touchCount();
    if (camera == nullptr || touches == 0) {
        oldTouchPositions = {};
        return;
    }
    if (touches == 1) {
        Pan(*camera, engine::Input::GetTouch(0).position);
        return;
    }
    const Vector2 a = engine::Input::GetTouch(0).position;
    const Vector2 b = engine::Input::GetTouch(1).position;
    if (!oldTouchPositions[1]) {
        oldTouchPositions = {a, b};
        oldTouchVector = a - b;
        oldTouchDistance = oldTouchVector.magnitude();
        return;
    }
    PinchAndRoll(*camera, a, b);
}

void TouchCamera::Pan(engine::Camera& camera, Vector2 position) {
    // Holds for a finger that has just landed and for one left over from a pinch.
    if (!oldTouchPositions[0] || oldTouchPositions[1]) {
        oldTouchPositions = {position, std::nullopt};
        return;
    }
    // Orthographic size is half the view height, so size 5 on 1000 pixels gives 0.01 units per
    // pixel. Old minus new moves the camera against the finger, and the scene follows it.
    const Vector2 move = (*oldTouchPositions[0] - position) * (camera.orthographicSize() /
                                                               static_cast<float>(camera.pixelHeight()) * 2.0f);
    transform().Translate(Vector3(move.x, move.y, 0.0f), engine::Space::Self);
    oldTouchPositions[0] = position;
}

void TouchCamera::PinchAndRoll(engine::Camera& camera, Vector2 a, Vector2 b) {
    const Vector2 screen(static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight()));
    const Vector2 newVector = a - b;
    const float newDistance = newVector.magnitude();
    // Two fingers on one point have no span to scale or turn by.
    if (oldTouchDistance >= kMinimumSpan && newDistance >= kMinimumSpan) {
        const Vector2 p = *oldTouchPositions[0];
        const Vector2 q = *oldTouchPositions[1];
        // The sum of both points less the screen size is twice the midpoint's offset from the
        // centre, hence no factor 2 here. Going to the old midpoint, then back by the new one
        // after roll and zoom, keeps the scene under the fingers.
        const Vector2 before = (p + q - screen) * (camera.orthographicSize() / screen.y);
        transform().Translate(Vector3(before.x, before.y, 0.0f), engine::Space::Self);
        const float sine = (oldTouchVector.y * newVector.x - oldTouchVector.x * newVector.y) / oldTouchDistance /
                           newDistance;
        // Rounding can push the sine just past 1, where asin gives NaN.
        const float roll = std::asin(engine::Mathf::Clamp(sine, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
        transform().Rotate(Vector3(0.0f, 0.0f, roll), engine::Space::Self);
        // Fingers spreading from 100 to 200 pixels halve the size, which zooms in.
        camera.orthographicSize(camera.orthographicSize() * (oldTouchDistance / newDistance));
        const Vector2 after = (a + b - screen) * (camera.orthographicSize() / screen.y);
        transform().Translate(Vector3(-after.x, -after.y, 0.0f), engine::Space::Self);
    }
    oldTouchPositions = {a, b};
    oldTouchVector = newVector;
    oldTouchDistance = newDistance;
}
