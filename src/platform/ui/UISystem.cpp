/*
 * Lays out the active canvases, lists their graphics in drawing order and turns the frame's
 * touches into pointer calls on game objects. BeginFrame refreshes the canvases before it routes
 * touches, so hit tests run against refreshed positions; AfterLateUpdate refreshes them once more.
 * Drawing and hit testing share one back-to-front list, which drawing reads forwards and Raycast
 * reads backwards. A press remembers the object that took it, and its later drag, up and click go
 * there wherever the finger moves. The member vectors are scratch storage refilled on each use, so
 * a result held in them lasts only until the next collection.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// Adds a parent's graphics before its children's, so children draw over it. An inactive object
// cuts off its whole subtree, while a disabled graphic drops out alone and its children are still
// visited.
void CollectTree(GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g != nullptr && g->alive() && g->enabled()) out.push_back(g);
    }
    for (int i = 0; i < object.childCount(); ++i) CollectTree(*object.child(i), out);
}

enum class PointerCall { Down, Up, Click, Drag };

// Every active, enabled behaviour of the object, in component order. Components added by a
// call wait for the next event (the list only grows until the frame ends).
void Deliver(GameObject& target, PointerCall call, const PointerEventData& data) {
    const auto& components = target.components();
    for (std::size_t i = 0, n = components.size(); i < n; ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        // Checked at each step rather than once up front, because an earlier handler may have
        // disabled or destroyed a component further down the list.
        if (b == nullptr || !b->alive() || !b->isActiveAndEnabled()) continue;
        switch (call) {
            case PointerCall::Down: b->OnPointerDown(data); break;
            case PointerCall::Up: b->OnPointerUp(data); break;
            case PointerCall::Click: b->OnPointerClick(data); break;
            case PointerCall::Drag:
                if (auto* d = dynamic_cast<DragHandler*>(b)) d->OnDrag(data);
                break;
        }
    }
}

bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

}  // namespace

UISystem::UISystem() {
    sorted_.reserve(kRoomForCanvases);
    graphics_.reserve(kRoomForGraphics);
}

// Null when no runtime exists, so callers must check the result.
UISystem* UISystem::Current() { return Runtime::Exists() ? Runtime::Current().GetSubsystem<UISystem>() : nullptr; }

void UISystem::BeginFrame() {
    RefreshCanvases();
    RoutePointers();
}

void UISystem::AfterLateUpdate() { RefreshCanvases(); }

void UISystem::SceneEnded() {
    // Presses held across a load stay held (their targets read null), so a finger that stays
    // down does not press the new scene's buttons.
    canvases_.Clear();
}

void UISystem::RefreshCanvases() {
    for (Canvas* c : canvases_.Snapshot())
        if (c->isActiveAndEnabled()) c->Refresh();
}

const std::vector<Canvas*>& UISystem::SortedCanvases() {
    sorted_.clear();
    for (Canvas* c : canvases_.Snapshot())
        if (c->isActiveAndEnabled()) sorted_.push_back(c);
    // World canvases first, then by sorting order; equal ones keep the order they were
    // enabled in. An insertion sort: stable, without the buffer std::stable_sort allocates.
    auto drawsEarlier = [](const Canvas* a, const Canvas* b) {
        // World canvases sort ahead whatever their order: a world canvas of order 10 still draws
        // before a screen canvas of order 0.
        if (a->isScreenSpace() != b->isScreenSpace()) return !a->isScreenSpace();
        return a->sortingOrder() < b->sortingOrder();
    };
    for (std::size_t i = 1; i < sorted_.size(); ++i) {
        // Moves each canvas back past those that must draw after it: orders 2, 0, 1 become 0, 2, 1
        // and then 0, 1, 2. The strict comparison stops at an equal order, which keeps the sort
        // stable.
        for (std::size_t j = i; j > 0 && drawsEarlier(sorted_[j], sorted_[j - 1]); --j)
            std::swap(sorted_[j], sorted_[j - 1]);
    }
    return sorted_;
}

void UISystem::CollectGraphics(std::vector<Graphic*>& out, bool screenOnly) {
    out.clear();
    for (Canvas* c : SortedCanvases()) {
        if (screenOnly && !c->isScreenSpace()) continue;
        CollectTree(c->gameObject(), out);
    }
}

// Appends to the given list without clearing it, unlike CollectGraphics.
void UISystem::CollectDrawList(std::vector<UIDrawItem>& out) {
    CollectGraphics(graphics_, false);
    for (Graphic* g : graphics_) {
        Canvas* canvas = g->canvas();
        const std::array<Vector3, 4> corners = g->rectTransform().GetWorldCorners();
        out.push_back({g, canvas, canvas != nullptr && canvas->isScreenSpace(), RectTransform::ScreenBounds(corners),
                       corners, g->drawColor()});
    }
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
    CollectGraphics(graphics_, true);
    // Last drawn is topmost, so the first match from the end is the one the player sees there.
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget() && g->rectTransform().screenRect().Contains(screenPoint)) return g;
    }
    return nullptr;
}

// Climbs from the topmost hit to the nearest object with a Behaviour, so a press on a button's
// label reaches the button. The canvas's own object is the last one tried. If none qualifies the
// result is null, though hitObject is still set, and graphics behind the hit are not considered.
GameObject* UISystem::ReceiverAt(Vector2 screenPoint, GameObject** hitObject) {
    Graphic* hit = Raycast(screenPoint);
    *hitObject = hit != nullptr ? &hit->gameObject() : nullptr;
    if (hit == nullptr) return nullptr;
    Canvas* canvas = hit->canvas();
    for (GameObject* o = &hit->gameObject(); o != nullptr; o = o->parentObject()) {
        if (o->GetComponent<Behaviour>() != nullptr) return o;
        if (canvas != nullptr && o == &canvas->gameObject()) break;
    }
    return nullptr;
}

// Tells where the press landed, not where the finger is now: one that began on a receiver and slid
// off still counts, and one that began elsewhere and slid on does not.
bool UISystem::IsPointerOverUI(int pointerId) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&](const Press& p) { return p.pointerId == pointerId && !p.target.IsNull(); });
}

void UISystem::RoutePointers() {
    // A copy of this frame's touches, kept from frame to frame so that holding a finger
    // down allocates nothing.
    touches_ = Input::touches();
    const std::vector<Touch>& touches = touches_;
    // Presses whose finger has vanished (a new scene, a lost device) end without a click.
    for (std::size_t i = 0; i < presses_.size();) {
        bool present = std::any_of(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == presses_[i].pointerId; });
        if (present) {
            ++i;
            continue;
        }
        // Copied because the erase invalidates the element. The index stays put, as the next press
        // moves into this slot.
        Press gone = presses_[i];
        presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(i));
        PressEnds(nullptr, gone, false);
    }
    for (const Touch& touch : touches) {
        auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == touch.fingerId; });
        if (it == presses_.end()) {
            PressBegins(touch);
            it = presses_.end() - 1;
        } else if (touch.deltaPosition != Vector2::zero()) {
            PressMoves(touch, *it);
        }
        // Also reached by a press begun just above, so a tap that starts and ends within one frame
        // still gets its down, up and click.
        if (Finished(touch)) {
            Press ended = *it;
            presses_.erase(it);
            PressEnds(&touch, ended, touch.phase == TouchPhase::Ended);
        }
    }
}

void UISystem::PressBegins(const Touch& touch) {
    GameObject* hitObject = nullptr;
    GameObject* receiver = ReceiverAt(touch.position, &hitObject);
    // Stored even without a receiver; otherwise a finger that went down on empty space would count
    // as a new press next frame and could press whatever it had slid onto.
    presses_.push_back({touch.fingerId, Handle<GameObject>(receiver), touch.position});
    if (receiver == nullptr) return;
    PointerEventData data{touch.fingerId, touch.position, touch.position, {}, 0, Handle<GameObject>(receiver),
                          Handle<GameObject>(hitObject)};
    Deliver(*receiver, PointerCall::Down, data);
}

void UISystem::PressMoves(const Touch& touch, Press& press) {
    GameObject* target = press.target.get();
    if (target == nullptr) return;
    PointerEventData data{touch.fingerId, touch.position, press.pressPosition, touch.deltaPosition, 0, press.target, {}};
    Deliver(*target, PointerCall::Drag, data);
}

void UISystem::PressEnds(const Touch* touch, const Press& press, bool clicked) {
    GameObject* target = press.target.get();
    if (target == nullptr) return;
    // A vanished finger has no touch left, so its up call reports the place where it was pressed.
    Vector2 at = touch != nullptr ? touch->position : press.pressPosition;
    GameObject* hitObject = nullptr;
    // Looked up before the up call, so a handler that moves or hides elements cannot change
    // whether this release counts as a click.
    GameObject* over = clicked ? ReceiverAt(at, &hitObject) : nullptr;
    PointerEventData data{press.pointerId, at, press.pressPosition, touch != nullptr ? touch->deltaPosition : Vector2{},
                          0, press.target, Handle<GameObject>(hitObject)};
    Deliver(*target, PointerCall::Up, data);
    // A click needs the release to resolve to the same receiver that took the press, and the up
    // handlers may have destroyed it meanwhile.
    if (clicked && over == target && target->alive()) Deliver(*target, PointerCall::Click, data);
}

void UISystem::Register(Canvas* canvas) { canvases_.Add(canvas); }
void UISystem::Unregister(Canvas* canvas) { canvases_.Remove(canvas); }

}  // namespace engine
