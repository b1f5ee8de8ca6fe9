#pragma once

#include <optional>

#include "menu/UnlockProperty.h"
#include "platform/core/Behaviour.h"

// A lock in front of a menu item: it goes once the chosen record value reaches its threshold,
// looked at when the scene starts and at every new tier.
class Unlocker_Menu : public engine::Behaviour {
public:
    int unlockNumber = 0;
    UnlockProperty choice = UnlockProperty::Tier;
    // The locks of the scene counted when the last one started; nothing reads it.
    static inline int numberOfUnlockers = 0;
    static inline int counter = 0;  // not used

    const engine::MethodTable& methods() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UnlockerRefresh();

    // The record's value a choice names; nothing for a value no lock knows.
    static std::optional<int> RecordValue(UnlockProperty choice);

    static void ResetStaticState() {
        numberOfUnlockers = 0;
        counter = 0;
    }

private:
    int listenerId_ = 0;
};
