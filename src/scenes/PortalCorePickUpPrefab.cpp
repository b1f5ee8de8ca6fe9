/*
 * Registers two templates under their own names, the core and its instruction board, and ties them
 * together by name. The core carries the board only as a prefab reference, so the two
 * registrations belong together. Both show the same text, kInfo.
 */
#include "scenes/PortalCorePickUpPrefab.h"

#include "menu/DisplayInfoText.h"
#include "platform/core/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/SkillPrefabKit.h"
#include "world/PickupThePortalCore.h"

namespace {
constexpr engine::Color kCore{0.85f, 0.5f, 1.0f, 1.0f};
}  // namespace

void PortalCorePickUpPrefab::Register() {
    engine::Prefab::Register(kName, &Build);
    engine::Prefab::Register(kInstructionName, &BuildInstruction);
}

// The gaze's ray meets its sphere and clicks its button, which takes it.
engine::GameObject* PortalCorePickUpPrefab::Build() {
    engine::GameObject* core = engine::GameObject::Create(kName);
    SkillPrefabKit::Shape(&core->transform(), engine::PrimitiveType::Sphere, "Core", kCore, {}, {0.6f, 0.6f, 0.6f});
    core->AddComponent<engine::SphereCollider>()->radius(0.5f);
    auto* pickUp = core->AddComponent<PickupThePortalCore>();
    pickUp->instructionText = engine::Prefab(kInstructionName);
    // The listener is bound by the method's name as text, so a rename in PickupThePortalCore has
    // to be repeated here.
    core->AddComponent<engine::Button>()->onClick.AddListener(pickUp, "AddPortalCoreToPlayer");
    core->AddComponent<DisplayInfoText>()->infoText = kInfo;
    return core;
}

// Made where the core lies; its backing and line sit 0.8 above that point, inside the board.
engine::GameObject* PortalCorePickUpPrefab::BuildInstruction() {
    engine::Canvas* board = MenuBoardKit::WorldBoard(kInstructionName, {}, 0.0f, {300.0f, 60.0f});
    MenuBoardKit::BoardText(board->transform(), "Instruction", kInfo, MenuBoardKit::At(0, 0, 290, 56), 26);
    MenuBoardKit::GazeOnly(board->gameObject());
    // The children are lifted, not the root, so the height survives when a copy's root is placed
    // at the core. The loop runs last because it only reaches children already made.
    for (int i = 0; i < board->transform().childCount(); ++i)
        board->transform().GetChild(i)->localPosition({0.0f, 200.0f, 0.0f});
    return &board->gameObject();
}
