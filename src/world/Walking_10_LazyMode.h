#pragma once

#include "world/AttractPointWalker.h"

// The attract-point walker of Lazy Mode. (Declared for the death sequence; its walk comes with the attract-point walkers.)
class Walking_10_LazyMode : public AttractPointWalker {};
