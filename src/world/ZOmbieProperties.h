#pragma once

#include "platform/core/Behaviour.h"

// A marker on zombie parts; no behaviour.
class ZOmbieProperties : public engine::Behaviour {};
