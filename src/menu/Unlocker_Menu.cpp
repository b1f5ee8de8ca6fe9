/*
 * Removes its own object once a record value reaches the lock's threshold. The check runs at the
 * start and whenever the shared refresh event is raised, which the lock follows only between being
 * enabled and disabled.
 */
#include "menu/Unlocker_Menu.h"

#include <vector>

#include "data/Player_Data.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "platform/core/Engine.h"

const engine::MethodTable& Unlocker_Menu::methods() const {
    static const auto table = engine::MethodTable::Of<Unlocker_Menu>({{"UnlockerRefresh", &Unlocker_Menu::UnlockerRefresh}});
    return table;
}

// Listening only while enabled: a lock that is gone is never called again.
void Unlocker_Menu::OnEnable() {
    // An id of 0 means not listening, so enabling twice does not register the lock twice.
    if (listenerId_ == 0) listenerId_ = ShowUnlockerTier_Manager::OnRefreshUnlockers.AddListener(this, "UnlockerRefresh");
}

void Unlocker_Menu::OnDisable() {
    if (listenerId_ != 0) ShowUnlockerTier_Manager::OnRefreshUnlockers.RemoveListener(listenerId_);
    listenerId_ = 0;
}

void Unlocker_Menu::Start() {
    std::vector<Unlocker_Menu*> locks;
    engine::Runtime::Current().scene().FindObjectsOfType(locks);
    numberOfUnlockers = static_cast<int>(locks.size());
    UnlockerRefresh();
}

std::optional<int> Unlocker_Menu::RecordValue(UnlockProperty choice) {
    switch (choice) {
        case UnlockProperty::Mission: return Player_Data::Mission();
        case UnlockProperty::PowerCores: return Player_Data::PowerCores();
        case UnlockProperty::Tier: return Player_Data::Tier();
    }
    // Reached by a number outside the enum's entries, such as 2; the lock then stays closed.
    return std::nullopt;
}

void Unlocker_Menu::UnlockerRefresh() {
    const std::optional<int> value = RecordValue(choice);
    // Reaching the threshold is enough: with unlockNumber 3, a value of 3 already opens the lock.
    if (value && *value >= unlockNumber) engine::Object::Destroy(&gameObject());
}
