#pragma once

#include "platform/core/Event.h"

namespace engine {

// The UI's events are the engine's one typed event.
template <class... Args>
using UIEvent = Event<Args...>;

}  // namespace engine
