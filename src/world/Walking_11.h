#pragma once

#include "world/AttractPointWalker.h"

// An attract-point walker. (Declared for the death sequence; its walk comes with the attract-point walkers.)
class Walking_11 : public AttractPointWalker {};
