#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/math/Vector2.h"

// Shows one cell of a colour-grid texture over the whole of its object's mesh: every vertex
// gets the same texture coordinate (tileXU / pixelSize, tileYV / pixelSize). The mesh is the
// shared one, so every object drawn with it shows the cell; give the object a mesh of its own
// when only it should change.
class SetUvis : public engine::Behaviour {
public:
    float pixelSize = 1.0f;  // the divisor from cell to texture coordinate: the grid's cells per side
    float tileXU = 0.0f;     // the cell's column
    float tileYV = 0.0f;     // the cell's row
    std::vector<engine::Vector2> uvis;
    static inline int instanceID = 0;               // not used
    engine::Handle<engine::Renderer> objectRenderer;  // not used

    void Start() override;
    // Applies the cell waiting in ColorCOordinates_Static_Data once; nothing while none waits.
    void SetEmUvis();

    const engine::MethodTable& methods() const override;

private:
    void ApplyCell();
};
