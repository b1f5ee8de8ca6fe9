/*
 * Holds the screen size in process-wide variables and passes size requests to the resizer when one
 * is installed.
 */
#include "platform/window/Screen.h"

#include <utility>

namespace engine {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
Screen::Resizer g_resizer;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    g_width = width;
    g_height = height;
}

void Screen::RequestSize(int width, int height) {
    if (width < 1 || height < 1) return;
    // Nothing is stored on this path; width() and height() change only through SetSize.
    if (g_resizer) g_resizer(width, height);
    else SetSize(width, height);
}

void Screen::SetResizer(Resizer resizer) { g_resizer = std::move(resizer); }

}  // namespace engine
