#include "scenes/MenuBoardKit.h"

#include <vector>

#include "menu/DisplayInfoText.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

engine::Canvas* MenuBoardKit::WorldBoard(const std::string& name, engine::Vector3 position, float yaw,
                                         engine::Vector2 size) {
    engine::GameObject* o = SceneKit::Object(name);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->renderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform::Of(*o).sizeDelta(size);
    o->transform().position(position);
    o->transform().rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    o->transform().localScale({kBoardScale, kBoardScale, kBoardScale});
    SceneKit::Panel(o->transform(), name + " Backing", kBoardColor, At(0, 0, size.x, size.y));
    return canvas;
}

engine::Text* MenuBoardKit::BoardText(engine::Transform& parent, const std::string& name, const std::string& text,
                                      const SceneKit::Place& place, int size, engine::TextAnchor alignment) {
    engine::Text* label = SceneKit::Label(parent, name, text, place, size, alignment);
    label->color(kTextColor);
    return label;
}

engine::Button* MenuBoardKit::GazeButton(engine::Transform& parent, const std::string& name, const std::string& label,
                                         const SceneKit::Place& place, engine::Behaviour* target,
                                         const std::string& method, const std::string& info) {
    engine::Button* button = SceneKit::Button(parent, name, label, place, target, method);
    button->gameObject().AddComponent<engine::BoxCollider>()->size({place.size.x, place.size.y, 8.0f});
    button->gameObject().AddComponent<DisplayInfoText>()->infoText = info;
    return button;
}

void MenuBoardKit::GazeOnly(engine::GameObject& board) {
    std::vector<engine::Graphic*> graphics;
    board.GetComponentsInChildren<engine::Graphic>(graphics, true);
    for (engine::Graphic* graphic : graphics) graphic->raycastTarget(false);
}
