#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a UI tree. On the screen it covers the whole screen, scaled from its reference
// resolution; in the world it is a rectangle placed by its Transform. A screen canvas is a
// root object: it drives its own Transform (centre of the screen, scale factor), so world
// positions below it are screen pixels.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode value) { renderMode_ = value; }
    // Higher orders draw on top and take pointers first.
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    // 0 scales with the width, 1 with the height, between them a blend.
    float matchWidthOrHeight = 0.5f;
    // Used with ConstantPixelSize.
    float constantScaleFactor = 1.0f;

    bool isScreenSpace() const { return renderMode_ == RenderMode::ScreenSpaceOverlay; }
    bool drivesTransform() const;
    // Canvas units per screen pixel, inverted: screen pixels = canvas units × scaleFactor.
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units, as last laid out.
    Vector2 size() const;
    // Follows the screen's size: moves the canvas and keeps every element's anchored position.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 SizeForScreen() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    mutable bool laidOut_ = false;
    mutable Vector2 size_;
};

}  // namespace engine
