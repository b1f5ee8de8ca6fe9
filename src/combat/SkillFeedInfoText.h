#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class DisplayInfoText;

// A leftover that only writes a greeting into a gaze line; no scene carries it, since on a
// selectable object the action button would read its first word.
class SkillFeedInfoText : public engine::Behaviour {
public:
    engine::Handle<DisplayInfoText> dit;

    void Start() override;
};
