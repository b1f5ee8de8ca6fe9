#include "platform/core/Application.h"

#include "platform/core/Runtime.h"

namespace engine {

void Application::Quit() { Runtime::Current().RequestQuit(); }
bool Application::isQuitting() { return Runtime::Current().quitRequested(); }
bool Application::isFocused() { return Runtime::Current().focused(); }

Event<>& Application::quitting() {
    // Never destroyed: listeners held by other statics may leave it during the process's exit.
    static Event<>* event = new Event<>();
    return *event;
}

}  // namespace engine
