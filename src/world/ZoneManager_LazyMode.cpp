/*
 * Drives the Lazy Mode zone towards z 0 at a pace taken from what stands inside it. Trigger events
 * fill the collider list, CheckColliders reads it every half second or so for a speed and for the
 * player, and Update does the moving. Touching the player asks for the main menu a single time.
 */
#include "world/ZoneManager_LazyMode.h"

#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "world/Walking_13.h"
#include "world/ZoneColliders.h"
#include "world/Zombie_Manager_Script.h"

void ZoneManager_LazyMode::Start() {
    movementSpeed = 0.0f;
    Invoke("SpawnCountdownLazyMode", kSpawnCountdownDelay);
    // With a scoped weapon the zone stays where the scene put it.
    if (Utility_MasterClass::scopedWeapon) return;
    engine::Vector3 at = transform().position();
    at.z = kStartZ;
    transform().position(at);
}

void ZoneManager_LazyMode::OnTriggerEnter(engine::Collider& other) { ZoneColliders::Add(coliders, other); }
void ZoneManager_LazyMode::OnTriggerExit(engine::Collider& other) { ZoneColliders::Remove(coliders, other); }

void ZoneManager_LazyMode::CheckColliders() {
    ZoneColliders::Walk(coliders, [this](engine::Collider& collider) {
        engine::GameObject& root = ZoneColliders::RootOf(collider);
        // The last zombie in the list sets the pace, fallen or not.
        if (root.CompareTag(Zombie_Manager_Script::kRootTag))
            if (auto* walker = root.GetComponent<Walking_13>()) movementSpeed = walker->movementForce;
        // The tag is looked for on the collider's own object, while a zombie is known by its
        // root's tag.
        if (collider.gameObject().CompareTag(kPlayerTag)) {
            movementSpeed = kPlayerSpeed;
            ReturnToMenu();
        }
        return false;
    });
}

void ZoneManager_LazyMode::ReturnToMenu() {
    // Once: every later check (and every other player collider) would ask for the menu again.
    if (menuRequested) return;
    // Set before the search, so a missing scene manager is also reported just once.
    menuRequested = true;
    if (auto* manager = engine::FindObjectOfType<Scene_Manager>()) manager->LoadSceneMainMenu();
    else engine::Log::Warning("The Lazy Mode zone found no scene manager to return to the menu");
}

void ZoneManager_LazyMode::Update() {
    // Comes before the check, so a zone that has arrived no longer looks for the player. From z 5
    // at speed 1.1 the way takes about 4.5 s.
    if (transform().position().z <= 0.0f) {
        movementSpeed = 0.0f;
        return;
    }
    const float now = engine::Time::time();
    if (now > collidersNextCheck) {
        collidersNextCheck = now + kCheckEvery;
        if (coliders.empty()) {
            movementSpeed = 0.0f;
            // Leaves at once, with the speed already 0, so an empty zone does not move in this
            // frame.
            return;
        }
        CheckColliders();
    }
    // Scaled by the frame time, so the pace does not depend on the frame rate.
    if (movementSpeed > 0.0f)
        transform().Translate(engine::Vector3{0.0f, 0.0f, -movementSpeed * engine::Time::deltaTime()});
}

const engine::MethodTable& ZoneManager_LazyMode::methods() const {
    // Start passes this same name to Invoke; the two must stay alike.
    static const engine::MethodTable table = engine::MethodTable::Of<ZoneManager_LazyMode>(
        {{"SpawnCountdownLazyMode", &ZoneManager_LazyMode::SpawnCountdownLazyMode}});
    return table;
}
