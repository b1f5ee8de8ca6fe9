#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

// Turns an edge piece's cube a random way at start so the walls do not repeat.
class SideWallRandomRotate : public engine::Behaviour {
public:
    static constexpr std::array<float, 9> kAngles{0.0f, 90.0f, -90.0f, 0.0f, 180.0f, -180.0f, 270.0f, -270.0f, 0.0f};

    engine::Handle<engine::GameObject> portalCube;

    void Start() override;
    // Three angles drawn from the table.
    static engine::Vector3 DrawAngles();
};
