#pragma once

// Which skill a placed prop takes its health from; `none` keeps the health it was built with.
enum class UpgradableProps { Barricade = 0, WatchTower = 1, Turret = 2, none = 3 };
