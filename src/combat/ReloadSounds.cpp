/*
 * Offers four sounds as methods without arguments, callable by name, each passing its fixed index
 * to one shared player.
 */
#include "combat/ReloadSounds.h"

const engine::MethodTable& ReloadSounds::methods() const {
    static const auto table = engine::MethodTable::Of<ReloadSounds>({
        {"PlayMagOut", &ReloadSounds::PlayMagOut},
        {"PlayMagIn", &ReloadSounds::PlayMagIn},
        {"ReloadRepetirBack", &ReloadSounds::ReloadRepetirBack},
        {"ReloadRepetirForward", &ReloadSounds::ReloadRepetirForward},
    });
    return table;
}

// The index must be 0 to 3, since the array access is unchecked. A missing source or clip plays
// nothing.
void ReloadSounds::Play(int sound) {
    engine::AudioSource* source = weaponAudioSource.get();
    const engine::AudioClipPtr& clip = weaponSounds[static_cast<std::size_t>(sound)];
    if (source != nullptr && clip) source->PlayOneShot(clip);
}
