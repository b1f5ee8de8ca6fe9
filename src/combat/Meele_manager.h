#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class PlayOneShoot;

// The melee weapon before the view: hidden until a swing shows it; the swing's animation hides
// it again at its end.
class Meele_manager : public engine::Behaviour {
public:
    // The melee weapon of the current scene; null once it is gone.
    static inline engine::Handle<Meele_manager> Instance;

    engine::Handle<PlayOneShoot> plyshot;

    void Awake() override;
    void HitMeele();
    void DisableObject();
    bool swinging() const { return gameObject().activeSelf(); }

    const engine::MethodTable& methods() const override;

    static void ResetStaticState() { Instance.Reset(); }
};
