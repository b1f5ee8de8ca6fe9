/*
 * Turns a socket into a timed bomb. Until planting, Update spins it; PlantDynamite attaches the
 * tagged dynamite, sets the dynamitePlanted latch and starts the CountDown routine. From then on
 * Update keeps the socket out of the gaze's reach, while the routine drives the display and ends
 * in Blast, which strikes the standing zombies, sets off the explosion and halts spawning.
 */
#include "world/PlantDynamiteToPortal.h"

#include <string>

#include "combat/ThePlayerGameObject.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "menu/DisplayInfoText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "world/EndGameSinglePlayer.h"
#include "world/ZombieSpawner_SP.h"
#include "world/ZombieSweep.h"
#include "world/Zombie_Manager_Script.h"

const engine::MethodTable& PlantDynamiteToPortal::methods() const {
    static const auto table = engine::MethodTable::Of<PlantDynamiteToPortal>({
        {"PlantDynamite", &PlantDynamiteToPortal::PlantDynamite},
        {"LoadMainMenu", &PlantDynamiteToPortal::LoadMainMenu},
    });
    return table;
}

void PlantDynamiteToPortal::Start() {
    // Handles already set are kept; the component lookup only fills the gaps.
    if (!button) button = GetComponent<engine::Button>();
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    if (!info) info = GetComponent<DisplayInfoText>();
    if (!body) body = GetComponent<engine::Rigidbody>();
}

void PlantDynamiteToPortal::Update() {
    if (Utility_MasterClass::portalZonedIn && particleSystemRadiate) particleSystemRadiate->SetActive(false);
    if (!dynamitePlanted) {
        transform().Rotate(engine::Vector3::up(), engine::Time::deltaTime() * rotationSpeed, engine::Space::World);
        return;
    }
    LeaveTheGaze();
}

void PlantDynamiteToPortal::LeaveTheGaze() {
    // Repeated every frame after planting, so anything that switches these back on is overruled at
    // the next Update.
    if (engine::Button* b = button.get()) {
        b->enabled(false);
        b->interactable(false);
    }
    if (boxCollider) boxCollider->enabled(false);
    if (info) info->infoText.clear();
}

// Planted once: a second countdown would run beside the first and blow the socket twice.
void PlantDynamiteToPortal::PlantDynamite() {
    if (dynamitePlanted) return;
    engine::GameObject* dynamite = engine::GameObject::FindWithTag(kDynamiteTag);
    // Returning before the latch is set leaves the socket unplanted, so a later call can try
    // again.
    if (dynamite == nullptr) {
        engine::Log::Warning("The portal socket found no dynamite to plant");
        return;
    }
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) player = &avatar->gameObject();
    dynamite->transform().SetParent(&transform(), true);
    // Set after parenting, so the dynamite ends up 2 units along the socket's own up axis wherever
    // it stood before.
    dynamite->transform().localPosition({0.0f, kDynamiteHeight, 0.0f});
    dynamitePlanted = true;
    if (engine::Image* fill = coundownTimer.get()) {
        fill->gameObject().SetActive(true);
        fill->fillAmount(1.0f);
    }
    // Must be set before the routine starts, since its loop ends at once on a timer of 0.
    timer = startTimer;
    StartCoroutine(CountDown());
}

// Each step is due a tenth of a second after the last one was due, not after the frame it ran in,
// so waits that end on a frame boundary do not stretch the 30 s.
engine::Routine PlantDynamiteToPortal::CountDown() {
    float due = engine::Time::time();
    while (timer > 0.0f) {
        FaceThePlayer();
        timer -= kStep;
        if (coundownTimer) coundownTimer->fillAmount(EndGameSinglePlayer::CountdownFill(timer, startTimer));
        // Truncated, so the first step from 30 to 29.9 already shows 29, and 0 stands through the
        // last second.
        timerAsWell = static_cast<int>(timer);
        if (countDownText) countDownText->text(std::to_string(timerAsWell));
        due += kStep;
        // The wait shrinks by how late this frame is: a step due at 10.1 but resumed at 10.13
        // makes the next one due at 10.2, a wait of 0.07.
        co_await engine::WaitForSeconds{due - engine::Time::time()};
    }
    co_await engine::NextFrame{};
    Blast();
}

// A world display shows its face along its back axis, so it looks away from the player to face them.
void PlantDynamiteToPortal::FaceThePlayer() {
    if (!coundownTimer || !player) return;
    engine::Transform& display = coundownTimer->transform();
    // Mirrors the player's position through the display: with the display at x 5 and the player at
    // x 2, the target is x 8, straight away from the player.
    display.LookAt(display.position() * 2.0f - player->transform().position());
}

void PlantDynamiteToPortal::Blast() {
    if (countDownText) countDownText->text(kBoom);
    ZombieSweep::StrikeStanding([](Zombie_Manager_Script& zombie) { zombie.ZombiHeadShot(); });
    Explode();
    // The latch keeps the next wave from starting spawning again.
    if (auto* spawner = engine::FindObjectOfType<ZombieSpawner_SP>()) spawner->HaltSpawning();
    else Utility_MasterClass::spawnEnemies = false;
}

void PlantDynamiteToPortal::Explode() {
    if (explosion) explosion->SetActive(true);
    if (portalCoreItself)
        engine::Instantiate(portalCoreItself, transform().position() + engine::Vector3{0.0f, kCoreHeight, 0.0f},
                            engine::Quaternion::identity());
    else
        engine::Log::Warning("The portal socket has no core to leave behind");
    if (engine::Rigidbody* falling = body.get()) {
        // A kinematic body ignores gravity and constraints can pin it in place, so both are lifted
        // for the socket to fall.
        falling->isKinematic(false);
        falling->useGravity(true);
        falling->constraints(engine::RigidbodyConstraints::None);
    }
    if (portalCube) {
        // Only the renderer goes; the cube's object stays active with its other components.
        if (auto* mesh = portalCube->GetComponent<engine::Renderer>()) mesh->enabled(false);
    }
    if (particleDisable) particleDisable->SetActive(false);
}

void PlantDynamiteToPortal::LoadMainMenu() {
    if (auto* manager = engine::FindObjectOfType<Scene_Manager>()) manager->LoadSceneMainMenu();
    else engine::Log::Warning("No Scene_Manager to take the player back to the menu");
}
