#include "combat/ShootButtonManager.h"

#include "combat/ButtonImage.h"

void ShootButtonManager::Start() {
    shootButton = false;
    pressedDown = false;
}

void ShootButtonManager::OnPointerDown(const engine::PointerEventData&) {
    shootButton = !shootButton;
    pressedDown = true;
}

// The release reaches the button that took the press even when its image went off meanwhile
// (a reload switches the images off), so an automatic weapon never keeps firing.
void ShootButtonManager::OnPointerUp(const engine::PointerEventData&) { pressedDown = false; }

engine::GameObject* ShootButtonManager::GetShootImage() { return &gameObject(); }

void ShootButtonManager::OnOffShootImageComponent(bool onOff) { ButtonImage::Switch(gameObject(), onOff); }
