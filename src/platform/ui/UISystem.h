#pragma once

#include <array>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Subsystem.h"
#include "platform/input/Touch.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One graphic as the renderer draws it this frame, in drawing order (later on top).
struct UIDrawItem {
    const Graphic* graphic = nullptr;  // an Image or a Text: read its fields
    const Canvas* canvas = nullptr;
    bool screenSpace = true;
    Rect screenRect;                     // screen pixels, bottom-left origin (screen canvases)
    std::array<Vector3, 4> worldCorners; // bottom-left, top-left, top-right, bottom-right
    Color color;                         // drawColor(), before clamping
};

// Lays the canvases out against the screen and routes the pointers (every touch, and the
// mouse acting as one) to screen-canvas elements: a press goes to the topmost graphic under
// it that catches pointers, and from there to the nearest object at or above it that carries
// a behaviour; that object gets the drags, the release and, when the release is over it, the
// click, whatever happened to the graphic meanwhile.
class UISystem : public Subsystem {
public:
    // Room for every board and panel a scene shows at once, so a panel that appears mid-fight
    // does not grow the lists.
    static constexpr std::size_t kRoomForCanvases = 256;
    static constexpr std::size_t kRoomForGraphics = 8192;

    UISystem();

    void BeginFrame() override;
    void AfterLateUpdate() override;
    void SceneEnded() override;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // Every drawn graphic of every active canvas, screen canvases by sorting order.
    void CollectDrawList(std::vector<UIDrawItem>& out);
    // The topmost graphic of a screen canvas under the point that catches pointers; null if none.
    Graphic* Raycast(Vector2 screenPoint);
    // Whether the pointer's press went to a UI element.
    bool IsPointerOverUI(int pointerId) const;

    static UISystem* Current();

private:
    struct Press {
        int pointerId = 0;
        Handle<GameObject> target;
        Vector2 pressPosition;
    };

    void RefreshCanvases();
    const std::vector<Canvas*>& SortedCanvases();
    void CollectGraphics(std::vector<Graphic*>& out, bool screenOnly);
    GameObject* ReceiverAt(Vector2 screenPoint, GameObject** hitObject);
    void RoutePointers();
    void PressBegins(const Touch& touch);
    void PressMoves(const Touch& touch, Press& press);
    void PressEnds(const Touch* touch, const Press& press, bool clicked);

    ComponentRegistry<Canvas> canvases_;
    std::vector<Press> presses_;
    std::vector<Touch> touches_;
    // Reused from call to call, so a steady frame allocates nothing.
    std::vector<Canvas*> sorted_;
    std::vector<Graphic*> graphics_;
};

}  // namespace engine
