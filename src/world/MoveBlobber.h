#pragma once

#include "platform/core/Behaviour.h"

// The blob's walker. (Declared for the death sequence, which switches it off; the blob's walk
// comes with the zombies.)
class MoveBlobber : public engine::Behaviour {};
