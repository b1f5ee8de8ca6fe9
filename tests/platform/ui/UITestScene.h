#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

// Writes every pointer call it gets as "object:Down/Up/Click".
class PointerLog : public engine::Behaviour {
public:
    explicit PointerLog(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(const engine::PointerEventData&) override { log_->push_back(name() + ":Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { log_->push_back(name() + ":Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { log_->push_back(name() + ":Click"); }

private:
    std::vector<std::string>* log_;
};

// A screen canvas at 1:1 scale on a 1280 x 720 screen.
inline engine::Canvas* MakeCanvas() {
    engine::GameObject* o = engine::GameObject::Create("Canvas");
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    return canvas;
}

// An image element of the given size, centred at (x, y) in screen pixels, under a canvas.
inline engine::GameObject* MakeElement(engine::Canvas* canvas, const std::string& name, float x, float y, float w,
                                       float h) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetParent(&canvas->transform(), false);
    auto& rect = engine::RectTransform::Of(*o);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.sizeDelta({w, h});
    rect.anchoredPosition({x, y});
    o->AddComponent<engine::Image>();
    return o;
}
