/*
 * Writes the player's current Zollar and Shards balances to two texts. Update does this each
 * frame, and the method table also offers DisplayOnCanvas by name.
 */
#include "menu/CanvasScoreDisplayManager.h"

#include "data/Player_Data.h"
#include "menu/RecordText.h"

const engine::MethodTable& CanvasScoreDisplayManager::methods() const {
    static const auto table = engine::MethodTable::Of<CanvasScoreDisplayManager>(
        {{"DisplayOnCanvas", &CanvasScoreDisplayManager::DisplayOnCanvas}});
    return table;
}

void CanvasScoreDisplayManager::DisplayOnCanvas() {
    RecordText::Number(zollars, Player_Data::Zollar());
    RecordText::Number(shards, Player_Data::Shards());
}
