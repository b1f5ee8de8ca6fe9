#pragma once

#include "platform/core/Behaviour.h"

// The melee button: a press swings the melee weapon whenever no swing is under way.
class MeeleSkillHit : public engine::Behaviour {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData&) override {}
};
