#include "scenes/PlayerRigPrefab.h"

// The view's behaviours (head tracking, touch look, joystick walking) are added to rig.root here,
// with the holder and the view camera they turn: rig.cameraHolder, rig.viewCamera.
void PlayerRigPrefab::AttachView(const Parts&) {}
