/*
 * Assembles the menu's world boards from canvases, labels, buttons and bars, all measured in
 * canvas units that the board's root scales down to metres. A board is made first, then its
 * contents are added under its transform, and GazeOnly goes last because it changes just the
 * graphics that exist when it runs. Gaze selection rests on box colliders, so switching off the
 * graphics' raycast targets leaves it working.
 */
#include "scenes/MenuBoardKit.h"

#include <vector>

#include "menu/DisplayInfoText.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Primitive.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

engine::Canvas* MenuBoardKit::WorldBoard(const std::string& name, engine::Vector3 position, float yaw,
                                         engine::Vector2 size, engine::Color backing) {
    engine::GameObject* o = SceneKit::Object(name);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->renderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform::Of(*o).sizeDelta(size);
    o->transform().position(position);
    o->transform().rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    o->transform().localScale({kBoardScale, kBoardScale, kBoardScale});
    SceneKit::Panel(o->transform(), name + " Backing", backing, At(0, 0, size.x, size.y));
    // A see-through board (a lock over what it covers) keeps no back.
    if (backing.a >= 1.0f) SolidBack(*o, name + " Back", size, backing);
    return canvas;
}

// Parented without keeping its world placement, so the slab takes on the board's position, turn
// and scale. Its centre lies 6 units behind the face, which is 24 mm in the world, and it is 4
// units or 16 mm thick; the gap keeps it clear of the face.
engine::GameObject* MenuBoardKit::SolidBack(engine::GameObject& board, const std::string& name, engine::Vector2 size,
                                           engine::Color color) {
    engine::GameObject* back = engine::CreatePrimitive(engine::PrimitiveType::Cube, name, color);
    back->transform().SetParent(&board.transform(), false);
    back->transform().localPosition({0.0f, 0.0f, kBackDepth});
    back->transform().localScale({size.x, size.y, kBackThickness});
    return back;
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
    // The collider copies the button's size once, so resizing the button later means resizing this
    // too. Its depth of 8 units is 32 mm on a board at the usual scale.
    button->gameObject().AddComponent<engine::BoxCollider>()->size({place.size.x, place.size.y, 8.0f});
    button->gameObject().AddComponent<DisplayInfoText>()->infoText = info;
    return button;
}

// Inactive children are included, so panels that are shown later do not start answering touches.
// Graphics added after this call keep their own setting.
void MenuBoardKit::GazeOnly(engine::GameObject& board) {
    std::vector<engine::Graphic*> graphics;
    board.GetComponentsInChildren<engine::Graphic>(graphics, true);
    for (engine::Graphic* graphic : graphics) graphic->raycastTarget(false);
}

// The returned slider sits on the track's own object, and the caller sets its value.
engine::Slider* MenuBoardKit::Bar(engine::Transform& parent, const std::string& name, const SceneKit::Place& place,
                                  engine::Color fill) {
    engine::Image* track = SceneKit::Panel(parent, name, engine::Color{0.05f, 0.06f, 0.08f, 1.0f}, place);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->interactable(false);
    engine::Image* filled = SceneKit::Panel(track->transform(), "Fill", fill, At(0, 0, 0, 0));
    auto& rect = engine::RectTransform::Of(filled->gameObject());
    // Anchors on the track's corners with a zero size delta make the fill exactly as large as the
    // track: on a track of 200 by 20 it is 200 by 20. The slider then narrows it by moving the
    // anchors, so a size left in the delta would show as extra length even at zero.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.sizeDelta({0.0f, 0.0f});
    slider->fillRect(&rect);
    return slider;
}
