#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The fight's kill count and one image per step of the head-shot streak. Its start is the
// start-of-fight reset, so every fight scene carries one (with no images where it is not shown).
class PlayerStats_LazyMode : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Image>> headShotHolder;
    engine::Handle<engine::Text> kills;
    engine::Handle<engine::Text> noMiss;  // not written
    // The kill count and streak last shown.
    int kill = 0;
    int nomss = 0;

    void Start() override;
    void Update() override;
};
