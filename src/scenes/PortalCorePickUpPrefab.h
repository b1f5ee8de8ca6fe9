#pragma once

namespace engine {
class GameObject;
}

// The portal core left by the dynamite (and now and then by a tile): a small glowing core the gaze
// takes, with its instruction floating beside it.
class PortalCorePickUpPrefab {
public:
    static constexpr const char* kName = "PortalCorePickUp";
    static constexpr const char* kInstructionName = "PortalCoreInstruction";
    static constexpr const char* kInfo = "Take the portal core";

    static void Register();

private:
    static engine::GameObject* Build();
    static engine::GameObject* BuildInstruction();
};
