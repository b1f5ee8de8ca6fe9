#pragma once

#include <initializer_list>

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}
class Scene_Manager;
class ThePlayerGameObject;
class WeaponChange_Script;
class ZombieSpawner;

// What every fight holds, made in the order the fight needs them to start (creation order is
// start order): the scene manager, sun, sky and distance fog, the bullet pool, the player's rig
// (whose weapon holder fills its slots from the record's loadout when it starts), the fight HUD
// with the tip line, the skill buttons and counter and the pause, the kill pop-up with the
// long-shot line, and the streak row whose start is the start-of-fight reset. A scene builds its
// field, generator and spawners after this, so the held weapon is settled before they start.
class FightSceneKit {
public:
    struct Fight {
        engine::Handle<Scene_Manager> sceneManager;
        engine::Handle<engine::GameObject> rig;
        engine::Handle<ThePlayerGameObject> avatar;
        engine::Handle<WeaponChange_Script> holder;
        engine::Handle<engine::GameObject> hud;
    };

    static Fight Build();
    // The menu's gaze selector on the fight's view, with its info line and action button on the
    // fight HUD; the action button takes the fire button's place, whose controls it hides while it
    // shows. The end panel's buttons are taken by the gaze too.
    static void GiveTheGaze(const Fight& fight);
    // The zombies a missions or HardCore spawner places: the ordinary ones (walkers, bombers and
    // fliers) and the specials of slots 0, 1 and 2 (baller, speeder, shooter).
    static void FillZombieLists(ZombieSpawner& spawner);
    // Lazy Mode's: the ordinary ones only, since it brings no specials.
    static void FillOrdinaryList(ZombieSpawner& spawner);
    // The ring of spawn effects that follow each placement.
    static void SpawnEffectRing();

    // The missions' column of light over the field, switched on by its spawner.
    static engine::GameObject* DrawInEffect(engine::Vector3 at);
    // A spawn grid at that point of the field, its points in rows across it, each row that far
    // ahead of the grid (a mission admits the nearer rows at low tiers); the grid sinks at the start.
    static engine::GameObject* SpawnGrid(engine::Vector3 at, int pointsPerRow, float rowWidth,
                                         std::initializer_list<float> rowsAhead);

    // Room in a zone's or the base's lists for every part of a full field of zombies, so none
    // grows in the middle of a fight.
    static void RoomForAFullField(engine::GameObject& zoneOrBase);

    // An overcast moor: a low sun, a grey-blue sky and fog that swallows the far field.
    static void Weather();
};
