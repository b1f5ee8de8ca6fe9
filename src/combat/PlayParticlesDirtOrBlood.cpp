/*
 * Starts one of two particle effects on request and skips an effect whose handle is empty. The
 * method table lists three of its methods under the names by which they can be called, the form
 * that InvokeMethod takes.
 */
#include "combat/PlayParticlesDirtOrBlood.h"

const engine::MethodTable& PlayParticlesDirtOrBlood::methods() const {
    static const auto table = engine::MethodTable::Of<PlayParticlesDirtOrBlood>({
        {"PlayBlood", &PlayParticlesDirtOrBlood::PlayBlood},
        {"PlayDirt", &PlayParticlesDirtOrBlood::PlayDirt},
        {"ReduceHolesClearParent", &PlayParticlesDirtOrBlood::ReduceHolesClearParent},
    });
    return table;
}

void PlayParticlesDirtOrBlood::PlayBlood() {
    if (blood) blood->Play();
}

void PlayParticlesDirtOrBlood::PlayDirt() {
    if (dirt) dirt->Play();
}

void PlayParticlesDirtOrBlood::InvokeMethod(const std::string& methodName, float seconds) { Invoke(methodName, seconds); }

void PlayParticlesDirtOrBlood::ReduceHolesClearParent() { transform().SetParent(nullptr, true); }
