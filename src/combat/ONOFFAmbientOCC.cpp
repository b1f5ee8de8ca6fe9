/*
 * Switches the effect off at start and has the delayed call switch it back on.
 */
#include "combat/ONOFFAmbientOCC.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/fx/AmbientOcclusionEffect.h"

const engine::MethodTable& ONOFFAmbientOCC::methods() const {
    static const auto table = engine::MethodTable::Of<ONOFFAmbientOCC>({{"TurnOnAmplify", &ONOFFAmbientOCC::TurnOnAmplify}});
    return table;
}

void ONOFFAmbientOCC::Start() {
    Switch(false);
    // The string has to match the entry in methods().
    Invoke("TurnOnAmplify", kDelay);
}

void ONOFFAmbientOCC::TurnOnAmplify() { Switch(true); }

void ONOFFAmbientOCC::Switch(bool on) {
    // An absent effect is reported only when switching on, so Start's switching off adds no second
    // warning.
    if (auto* effect = GetComponent<engine::AmbientOcclusionEffect>()) effect->enabled(on);
    else if (on) engine::Log::Warning("ONOFFAmbientOCC: no ambient occlusion on " + gameObject().name());
}
