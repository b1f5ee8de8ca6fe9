#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// The two balances on a canvas, followed every frame.
class CanvasScoreDisplayManager : public engine::Behaviour {
public:
    engine::Handle<engine::Text> shards, zollars;

    const engine::MethodTable& methods() const override;
    void Update() override { DisplayOnCanvas(); }
    void DisplayOnCanvas();
};
