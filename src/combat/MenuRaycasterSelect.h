#pragma once

// The gaze selector belongs to the menu; the fight's pause reaches it from here.
#include "menu/MenuRaycasterSelect.h"
