#pragma once

#include "platform/core/Behaviour.h"

// Marks the loadout's equipped weapons; it does nothing of its own.
class EquipedWeaponsControler : public engine::Behaviour {};
