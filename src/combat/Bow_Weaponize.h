#pragma once

#include "platform/core/Behaviour.h"

// Marks the bow among the player's weapons; it does nothing of its own.
class Bow_Weaponize : public engine::Behaviour {};
