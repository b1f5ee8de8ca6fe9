#pragma once

#include <string>

#include "menu/ICheckWeaponAttachments.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

// An attachment's button on the loadout; attachments are not sold, so every one may be fitted.
class CheckTheAttachment : public engine::Behaviour, public ICheckWeaponAttachments {
public:
    // Not used.
    engine::Handle<engine::Button> attachmentButton;
    std::string dataClass;
    bool yesNo = false;

    bool GetAttachments() override { return true; }
};
