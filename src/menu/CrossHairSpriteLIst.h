#pragma once

#include "platform/core/Behaviour.h"

// Marks the holder of the shop's crosshair pictures; it has no behaviour.
class CrossHairSpriteLIst : public engine::Behaviour {};
