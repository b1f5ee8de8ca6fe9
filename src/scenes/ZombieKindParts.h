#pragma once

#include "scenes/ZombiePrefab.h"

// What sets one kind apart beyond its look: one function per kind, called last when a zombie
// is built, so attacks and weapons go on parts that already exist.
class ZombieKindParts {
public:
    static void Add(ZombieType type, const ZombieParts& parts);

private:
    static void Walker(const ZombieParts& parts);
    static void Baller(const ZombieParts& parts);
    static void Shooter(const ZombieParts& parts);
    static void Bomber(const ZombieParts& parts);
    static void Flier(const ZombieParts& parts);
    static void MenuZombie(const ZombieParts& parts);
    static void Speeder(const ZombieParts& parts);
};
