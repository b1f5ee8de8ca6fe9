#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The C4 detonate button: sets the charge off and brings the throw button back, blocked for 20 s.
class C4Activate : public engine::Behaviour {
public:
    static constexpr const char* kChargeTag = "C4";

    engine::Handle<engine::GameObject> c4ThrowBtton;

    void C4ActivateClicked();

    const engine::MethodTable& methods() const override;
};
