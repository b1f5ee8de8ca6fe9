#pragma once

#include "platform/core/Behaviour.h"

// Kept on the shop's weapon objects; no behaviour of its own.
class WeaponShopData_Script : public engine::Behaviour {};
