/*
 * Hides its own object shownSeconds after each enabling, through a delayed call made by method
 * name.
 */
#include "menu/TimedPanel.h"

#include "platform/core/GameObject.h"

const engine::MethodTable& TimedPanel::methods() const {
    static const auto table = engine::MethodTable::Of<TimedPanel>({{"HidePanel", &TimedPanel::HidePanel}});
    return table;
}

void TimedPanel::OnEnable() {
    // Drops a countdown left from an earlier showing, which could otherwise hide this one too
    // soon.
    CancelInvoke("HidePanel");
    Invoke("HidePanel", shownSeconds);
}

void TimedPanel::HidePanel() { gameObject().SetActive(false); }
