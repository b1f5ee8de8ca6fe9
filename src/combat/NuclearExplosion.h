#pragma once

#include "platform/core/Behaviour.h"

// Marks the nuke's cloud; no behaviour.
class NuclearExplosion : public engine::Behaviour {};
