/*
 * Paints a mesh with a single grid cell by rewriting its texture coordinates. Start applies the
 * cell held in the fields; SetEmUvis, also callable by name, moves the waiting pick from the
 * static data into the fields and applies it. That static slot is shared, so the first instance
 * called takes the pick.
 */
#include "menu/SetUvis.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/text/NumberText.h"
#include "world/ColorCOordinates_Static_Data.h"

const engine::MethodTable& SetUvis::methods() const {
    static const auto table = engine::MethodTable::Of<SetUvis>({{"SetEmUvis", &SetUvis::SetEmUvis}});
    return table;
}

void SetUvis::Start() { ApplyCell(); }

void SetUvis::SetEmUvis() {
    using Cell = ColorCOordinates_Static_Data;
    // Half a pick counts as none: the fields and the mesh stay as they were.
    if (Cell::xUvi == Cell::kNoCell || Cell::yUvi == Cell::kNoCell) return;
    Cell::executedOnce = false;
    tileXU = static_cast<float>(Cell::xUvi);
    tileYV = static_cast<float>(Cell::yUvi);
    engine::Log::Info("Object Static X= " + std::to_string(Cell::xUvi));
    engine::Log::Info("Object Static Y= " + std::to_string(Cell::yUvi));
    engine::Log::Info("ObjectUVis X= " + engine::NumberText::Shortest(tileXU));
    engine::Log::Info("ObjectUVis Y= " + engine::NumberText::Shortest(tileYV));
    ApplyCell();
    // Emptying the slot makes the pick count once; the fields keep the cell.
    Cell::xUvi = Cell::kNoCell;
    Cell::yUvi = Cell::kNoCell;
}

void SetUvis::ApplyCell() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh()) {
        engine::Log::Warning("SetUvis on " + gameObject().name() + " finds no mesh to colour");
        return;
    }
    // A divisor of 0 would put every vertex at an infinite coordinate, which draws nothing sensible.
    if (!(pixelSize > 0.0f)) {
        engine::Log::Warning("SetUvis on " + gameObject().name() + " has no cell size (pixelSize " +
                             engine::NumberText::Shortest(pixelSize) + "); the mesh keeps its coordinates");
        return;
    }
    engine::Mesh& mesh = *filter->sharedMesh();
    // Column 3, row 5 with pixelSize 8 gives (0.375, 0.625), repeated once per vertex.
    uvis.assign(static_cast<std::size_t>(mesh.vertexCount()), {tileXU / pixelSize, tileYV / pixelSize});
    mesh.uv(uvis);
}
