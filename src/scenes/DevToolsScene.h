#pragma once

#include "data/SceneNames.h"

namespace engine {
class Scene;
}

// The developer tools' own scene, reached only with --scene (no shipped scene carries a tool):
//   Main Camera                 the fixed view
//   Debug Zombie                a walker held where it stands, for the head-shot key (Left Alt)
//   Colour Grid                 an 8 x 8 grid of colours (SetColorCords; its quad's vertices logged
//                               at start by ReadUVsFromObject)
//   Grid Camera, Grid Monitor   a camera drawing the grid into a render texture that the monitor
//                               shows; the monitor's grabber saves it with the key C
//   Cell Cube                   a cube of its own mesh that shows one cell of the grid (SetUvis);
//                               the "Apply cell" button applies the waiting cell
//   Test Mover                  turned by the mouse, moved by W/A/S/D or the arrows
//   Number Table                logs its table at start
//   Developer Keys              the head-shot key, enabled here alone
//   the screen: the keys, a slider with its read-out, "Apply cell" and "Head shot"
class DevToolsScene {
public:
    static constexpr const char* kName = SceneNames::kDevTools;
    // The grabber saves into the folder the game was started from.
    static constexpr const char* kPictureFolder = ".";
    static constexpr int kGridCells = 8;
    static constexpr int kMonitorPixels = 256;
    // The cell the cube shows until one is applied: column 5, row 2.
    static constexpr float kStartColumn = 5.0f;
    static constexpr float kStartRow = 2.0f;
    static constexpr float kSliderStart = 0.239f;

    static void Build(engine::Scene& scene);
};
