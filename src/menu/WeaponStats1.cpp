#include "menu/WeaponStats1.h"

void WeaponStats1::CallAll() {}
