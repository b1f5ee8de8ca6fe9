#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// A skill box's label: the name of the skill the box grants.
class SetNameSKillBox : public engine::Behaviour {
public:
    engine::Handle<engine::Text> skillName;

    void SetSkillName(const std::string& name) {
        if (skillName) skillName->text(name);
    }
};
