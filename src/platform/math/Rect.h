/*
 * Describes a rectangle by its minimum corner and size, and derives its edges, corners and centre
 * from these on request.
 */
#pragma once

#include "platform/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: x, y is its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so touching rectangles share their border points. A negative
    // width or height contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Compares the four floats exactly, without a tolerance.
    bool operator==(const Rect& o) const = default;
};

}  // namespace engine
