#pragma once

#include "platform/core/Behaviour.h"

// An empty part; it does nothing.
class AppFocus : public engine::Behaviour {};
