#pragma once

#include "platform/core/Behaviour.h"

// A marker left on some tiles; it does nothing.
class ChangeTileFreedomColor : public engine::Behaviour {};
