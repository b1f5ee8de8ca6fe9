/*
 * Books DisableMe by name for 4 s after the start; the string must match the entry in the method
 * table.
 */
#include "world/DisableAfterSeconds.h"

void DisableAfterSeconds::Start() { Invoke("DisableMe", kDelay); }

void DisableAfterSeconds::DisableMe() { gameObject().SetActive(false); }

const engine::MethodTable& DisableAfterSeconds::methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<DisableAfterSeconds>({{"DisableMe", &DisableAfterSeconds::DisableMe}});
    return table;
}
