/*
 * Passes quit requests and the quitting and focus queries on to the current Runtime, keeping no
 * state.
 */
#include "platform/core/Application.h"

#include "platform/core/Runtime.h"

namespace engine {

void Application::Quit() { Runtime::Current().RequestQuit(); }
bool Application::isQuitting() { return Runtime::Current().quitRequested(); }
bool Application::isFocused() { return Runtime::Current().focused(); }

}  // namespace engine
