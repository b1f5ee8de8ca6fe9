#pragma once

#include "platform/core/Behaviour.h"

// An empty part left on some weapons; nothing reads its size.
class ReloadScript : public engine::Behaviour {
public:
    int magazineSize = 0;
};
