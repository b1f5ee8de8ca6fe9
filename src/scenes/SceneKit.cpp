/*
 * Makes the common scene and interface objects, the larger builders resting on the smaller ones.
 * Interface pieces go through Element, which creates the object under its parent and applies the
 * Place; Label and Panel add one graphic to it, and Backdrop and Button are built from those. The
 * builders keep no state, and the pointers they return are for further set-up by the caller.
 */
#include "scenes/SceneKit.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Primitive.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

GameObject* SceneKit::Object(const std::string& name, Transform* parent) {
    GameObject* o = GameObject::Create(name);
    // The false keeps the local pose, so the new object sits at its parent's origin. A null parent
    // leaves it a root.
    if (parent != nullptr) o->transform().SetParent(parent, false);
    return o;
}

GameObject* SceneKit::Floor(float width, float length, float middleZ, Color color) {
    GameObject* floor = CreatePrimitive(PrimitiveType::Cube, "Floor", color);
    floor->tag("Floor");
    floor->transform().localScale({width, 1.0f, length});
    // A cube one unit thick reaches half a unit either side of its centre, so a centre at -0.5
    // puts the top at 0.
    floor->transform().position({0.0f, -0.5f, middleZ});
    floor->AddComponent<BoxCollider>();
    return floor;
}

void SceneKit::SunAndFloor(Vector3 sunAngles, float floorSide, Color floorColor) {
    GameObject* sun = Object("Sun");
    sun->transform().rotation(Quaternion::Euler(sunAngles));
    sun->AddComponent<Light>()->intensity(1.2f);
    Floor(floorSide, floorSide, 0.0f, floorColor);
}

Canvas* SceneKit::ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920.0f, 1080.0f};
    canvas->sortingOrder(sortingOrder);
    return canvas;
}

GameObject* SceneKit::Element(Transform& parent, const std::string& name, const Place& place) {
    GameObject* o = Object(name, &parent);
    RectTransform& rect = RectTransform::Of(*o);
    // With both anchors on one point the element does not stretch with its parent, and sizeDelta
    // is then its full size.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.sizeDelta(place.size);
    rect.anchoredPosition(place.offset);
    return o;
}

Text* SceneKit::Label(Transform& parent, const std::string& name, const std::string& text, const Place& place,
                      int fontSize, TextAnchor alignment) {
    auto* label = Element(parent, name, place)->AddComponent<Text>();
    label->text(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    // Text lying over a button must not catch the pointer, or the click would miss the face
    // beneath.
    label->raycastTarget(false);
    return label;
}

Image* SceneKit::Backdrop(Transform& canvas, Color color) {
    return Panel(canvas, "Backdrop", color, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}});
}

Image* SceneKit::Panel(Transform& parent, const std::string& name, Color color, const Place& place) {
    auto* image = Element(parent, name, place)->AddComponent<Image>();
    image->color(color);
    return image;
}

Button* SceneKit::Button(Transform& parent, const std::string& name, const std::string& label, const Place& place,
                         Behaviour* target, const std::string& method) {
    Image* face = Panel(parent, name, Color{0.15f, 0.17f, 0.2f, 0.9f}, place);
    // The namespace is spelled out because inside this class the plain name Button means this
    // method.
    auto* button = face->gameObject().AddComponent<engine::Button>();
    Label(face->transform(), name + " Label", label, {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, 30);
    // A null target gives a button with no listener, for callers that add their own.
    if (target != nullptr) button->onClick.AddListener(target, method);
    return button;
}
