#pragma once

#include "platform/core/Behaviour.h"

// Marks the radar's canvas; it does nothing of its own.
class SetDirtyCanvas_Radar : public engine::Behaviour {};
