#include "platform/window/Screen.h"

namespace engine {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    g_width = width;
    g_height = height;
}

}  // namespace engine
