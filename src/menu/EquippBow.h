#pragma once

#include "platform/core/Behaviour.h"

// The bow's place in the loadout; the bow has no slot, so it does nothing of its own.
class EquippBow : public engine::Behaviour {};
