#pragma once

#include "world/AttractPointWalker.h"

// An attract-point walker of the training area. (Declared for the death sequence; its walk comes with the attract-point walkers.)
class Walking_09 : public AttractPointWalker {};
