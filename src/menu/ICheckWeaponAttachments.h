#pragma once

// Whether a weapon's attachment may be fitted.
class ICheckWeaponAttachments {
public:
    virtual ~ICheckWeaponAttachments() = default;
    virtual bool GetAttachments() = 0;
};
