#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// The couch-potato toggle (tagged "Potato"): touch look instead of head tracking, with the fire
// button moved where a thumb on the couch reaches it.
class CouchPotato : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Potato";
    // The fire button sits this far left of its normal anchor when it comes back.
    static constexpr float kNormalShift = 20.0f;

    engine::Handle<engine::Image> shootImage;
    engine::Handle<engine::RectTransform> normalPosition;
    engine::Handle<engine::RectTransform> potatoPosition;
    float yOffset = 0.0f;
    // Taken at start, not read.
    engine::Vector3 tempNormalPosition;

    const engine::MethodTable& methods() const override;
    void Start() override;

    void BeCouchPotato();
};
