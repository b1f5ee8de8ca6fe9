#include "menu/ActivateByTouch.h"

void ActivateByTouch::OnPointerDown(const engine::PointerEventData&) { activatedChangedState = !activatedChangedState; }
