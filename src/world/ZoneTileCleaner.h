#pragma once

#include "platform/core/Behaviour.h"

// A marker left on the zone; it does nothing.
class ZoneTileCleaner : public engine::Behaviour {};
