#pragma once

// Which record value opens a lock of the menu.
enum class UnlockProperty { Mission = 0, PowerCores = 1, Tier = 3 };
