#pragma once

#include "platform/core/Behaviour.h"

// Marks the reticle slider; does nothing of its own.
class ReticleChanger_Slider : public engine::Behaviour {};
