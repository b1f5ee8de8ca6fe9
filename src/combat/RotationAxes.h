#pragma once

// Which mouse axes the desktop mouse look turns by.
enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
