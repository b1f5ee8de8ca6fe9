#pragma once

#include "platform/core/Behaviour.h"

// Marks the menu's root object; no behaviour of its own.
class MenuManager : public engine::Behaviour {};
