#include "menu/MenuPointerChange.h"

#include "combat/PlayOneShoot.h"
#include "platform/ui/Image.h"

void MenuPointerChange::Start() {
    imageHOlder = GetComponent<engine::Image>();
    if (engine::Image* image = imageHOlder.get()) image->sprite(regularImage);
    detectedClickable = false;
}

void MenuPointerChange::Update() {
    engine::Image* image = imageHOlder.get();
    if (image == nullptr) return;
    const engine::SpritePtr& wanted = detectedClickable ? pickerImage : regularImage;
    if (image->sprite() != wanted) image->sprite(wanted);
    // The hover sound plays once per thing looked at, and is armed again once the gaze leaves.
    if (detectedClickable && !played) {
        if (PlayOneShoot* sound = plyShot.get()) sound->PlayOneShootClip();
    }
    played = detectedClickable;
}
