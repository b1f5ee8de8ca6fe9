#pragma once

#include "platform/core/Behaviour.h"

// Marks the colour-grid board a cell is picked from; no behaviour of its own.
class SetColorCords : public engine::Behaviour {};
