#pragma once

#include "platform/core/Behaviour.h"

// The blob's walker. (Declared for the death sequence, which switches it off, and for the blasts,
// which stop its push; the blob's walk comes with the zombies.)
class MoveBlobber : public engine::Behaviour {
public:
    float forceAmmount = 0.0f;
};
