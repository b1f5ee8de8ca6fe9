#pragma once

namespace engine {
class GameObject;
}

// The image of an on-screen fire control: switched off, it shows nothing and takes no press.
class ButtonImage {
public:
    // Without an image on the object nothing happens, with one warning.
    static void Switch(engine::GameObject& button, bool onOff);
};
