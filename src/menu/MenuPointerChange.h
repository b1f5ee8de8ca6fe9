#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/gfx/Sprite.h"

namespace engine {
class Image;
}
class PlayOneShoot;

// The menu's gaze pointer: the picker sprite while something clickable is looked at, else the regular one.
class MenuPointerChange : public engine::Behaviour {
public:
    static inline bool detectedClickable = false;
    engine::SpritePtr pickerImage;
    engine::SpritePtr regularImage;
    engine::Handle<engine::Image> imageHOlder;
    engine::Handle<PlayOneShoot> plyShot;  // the hover sound
    bool played = false;

    void Start() override;
    void Update() override;

    static void ResetStaticState() { detectedClickable = false; }
};
