/*
 * Keeps the older board's method names bindable and can copy a list of strings into its texts.
 */
#include "menu/TransactionBoardData.h"

#include <algorithm>

#include "platform/ui/Text.h"

const engine::MethodTable& TransactionBoardData::methods() const {
    using T = TransactionBoardData;
    // The names resolve to empty methods, so a button bound to one of them finds its target and
    // changes nothing.
    static const engine::MethodTable table = engine::MethodTable::Of<T>({
        {"HealthRecharge", &T::HealthRecharge},
        {"ArmorHitpoints", &T::ArmorHitpoints},
        {"GrenadeRecharge", &T::GrenadeRecharge},
        {"C4Recharge", &T::C4Recharge},
        {"PlayerSpeed", &T::PlayerSpeed},
        {"JumpHeight", &T::JumpHeight},
        {"BaricadeRecharge", &T::BaricadeRecharge},
        {"WatchPostRecharge", &T::WatchPostRecharge},
        {"TurretRecharge", &T::TurretRecharge},
        {"CannonRecharge", &T::CannonRecharge},
        {"NukeRecharge", &T::NukeRecharge},
    });
    return table;
}

void TransactionBoardData::AssignSkillProperties(const std::vector<std::string>& values) {
    // The shorter list sets the count: five values for three texts write three, and texts beyond
    // the values keep what they showed.
    const std::size_t count = std::min(values.size(), valuesOnBoard.size());
    for (std::size_t i = 0; i < count; ++i)
        if (engine::Text* text = valuesOnBoard[i].get()) text->text(values[i]);
}
