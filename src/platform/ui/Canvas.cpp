/*
 * Fits a root screen canvas to the screen by deriving a scale, dividing the screen size by it and
 * writing the result to the canvas's own Transform. The laid-out size is cached, and rectangles
 * below the canvas are computed from that cache, so Refresh must run for a new screen size to
 * reach them. Enabling and disabling add the canvas to the current UISystem, if there is one, and
 * take it out.
 */
#include "platform/ui/Canvas.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Screen.h"

namespace engine {

namespace {

void CollectRects(Transform& root, std::vector<RectTransform*>& out) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) out.push_back(rect);
        CollectRects(*child, out);
    }
}

}  // namespace

bool Canvas::drivesTransform() const { return isScreenSpace() && transform().parent() == nullptr; }

float Canvas::scaleFactor() const {
    // A reference side of zero or less has no usable logarithm, so it falls back to the constant
    // factor. That must be positive too, because the screen size is divided by it.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    float match = matchWidthOrHeight < 0.0f ? 0.0f : (matchWidthOrHeight > 1.0f ? 1.0f : matchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel out. A 3840x1080 screen against
    // 1920x1080 gives 1 and 0; at match 0.5 the scale is 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::SizeForScreen() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector2 Canvas::size() const {
    // Lets children measure against the canvas before its first Refresh.
    if (!laidOut_) {
        size_ = SizeForScreen();
        laidOut_ = true;
    }
    return size_;
}

void Canvas::Refresh() {
    if (!drivesTransform()) return;
    Vector2 wanted = SizeForScreen();
    if (laidOut_ && wanted != size_) {
        // Elements keep their offsets from their anchors across a change of screen size.
        std::vector<RectTransform*> rects;
        CollectRects(transform(), rects);
        std::vector<Vector2> kept;
        kept.reserve(rects.size());
        // All offsets are read before size_ changes, since anchoredPosition() measures from
        // anchors that depend on it.
        for (RectTransform* r : rects) kept.push_back(r->anchoredPosition());
        size_ = wanted;
        for (std::size_t i = 0; i < rects.size(); ++i) rects[i]->anchoredPosition(kept[i]);
    }
    size_ = wanted;
    laidOut_ = true;
    float s = scaleFactor();
    // The canvas rectangle is centred on its origin, so this puts its bottom-left corner at pixel
    // (0, 0).
    transform().localPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f});
    transform().localRotation(Quaternion::identity());
    transform().localScale({s, s, 1.0f});
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    Refresh();
}

void Canvas::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->Register(this);
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Current()) ui->Unregister(this);
}

}  // namespace engine
