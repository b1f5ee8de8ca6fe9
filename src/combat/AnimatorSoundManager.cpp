/*
 * Adds PlaySounds to the methods callable by name and chains to the ReloadSounds table, so
 * inherited names still resolve.
 */
#include "combat/AnimatorSoundManager.h"

const engine::MethodTable& AnimatorSoundManager::methods() const {
    static const auto table =
        engine::MethodTable::Of<AnimatorSoundManager>({{"PlaySounds", &AnimatorSoundManager::PlaySounds}},
                                                      &ReloadSounds::methods());
    return table;
}
