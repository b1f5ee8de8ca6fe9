/*
 * Cycles a set of arrows between a pool, the string and flight. Start fills the pool; Update then
 * nocks the front arrow while the draw is held, counts the seconds and launches the arrow on
 * letting go. nocked_ tells whether a draw is under way and drawSeconds_ how long it has lasted. A
 * launched arrow is out of the pool until Requeue puts it back.
 */
#include "platform/archery/Bow.h"

#include <algorithm>

#include "platform/archery/BowArrow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Bow::Awake() {
    // Filled in only when empty, so a test set before Awake is kept.
    if (!drawHeld) drawHeld = [] { return Input::GetMouseButton(0); };
    // Taken once as the base for every pull; PullString offsets from it, so pulls never add up
    // from frame to frame.
    if (stringPoint) stringRest_ = stringPoint->localPosition();
}

void Bow::Start() { FillPool(); }

void Bow::FillPool() {
    if (!arrowPrefab) {
        Log::Warning("Bow on " + gameObject().name() + ": no arrow to make; it shoots nothing");
        return;
    }
    Transform* parking = quiver ? quiver.get() : &transform();
    // A negative size is raised to 0 first, since converted to size_t it would ask for an enormous
    // reservation.
    projectilePool.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
    for (int i = 0; i < poolSize; ++i) {
        GameObject* arrow = Instantiate(arrowPrefab, parking);
        if (arrow == nullptr) return;
        arrow->SetActive(false);
        if (auto* flying = arrow->GetComponent<BowArrow>()) {
            flying->rigid = arrow->GetComponent<Rigidbody>();
            flying->bowScript = this;
            flying->quiver = parking;
            flying->PoolTheParticles();
        }
        projectilePool.push_back(arrow);
    }
}

void Bow::Requeue(GameObject& arrow) {
    for (const Handle<GameObject>& queued : projectilePool)
        if (queued.get() == &arrow) return;
    // Only the bow's own arrows come back, so this stays within what the pool was made to hold.
    projectilePool.push_back(&arrow);
}

float Bow::drawAmount() const {
    if (!nocked_) return 0.0f;
    // With fullDrawSeconds at 2, half a second of holding gives 0.25. Zero or less counts as fully
    // drawn at once, which also avoids the division.
    return fullDrawSeconds > 0.0f ? Mathf::Clamp01(drawSeconds_ / fullDrawSeconds) : 1.0f;
}

void Bow::Update() {
    const bool held = drawHeld && drawHeld();
    if (held) {
        if (!nocked_) Nock();
        // Tested again because Nock leaves nocked_ unset when the pool is empty.
        if (nocked_) drawSeconds_ += Time::deltaTime();
    } else if (nocked_) {
        Release();
    }
    // Runs after Release too, where the amount is already 0, so the string is back at rest in the
    // same frame.
    PullString(drawAmount());
}

void Bow::Nock() {
    // Arrows that went with their scene objects are dropped from the front.
    while (!projectilePool.empty() && !projectilePool.front()) projectilePool.erase(projectilePool.begin());
    if (projectilePool.empty()) return;
    GameObject* arrow = projectilePool.front().get();
    projectilePool.erase(projectilePool.begin());
    Transform* nock = nockPoint ? nockPoint.get() : &transform();
    arrow->transform().SetParent(nock, false);
    arrow->transform().localPosition(Vector3::zero());
    arrow->transform().localRotation(Quaternion::identity());
    if (auto* body = arrow->GetComponent<Rigidbody>()) body->isKinematic(true);
    arrow->SetActive(true);
    nocked_ = arrow;
    drawSeconds_ = 0.0f;
}

void Bow::Release() {
    GameObject* arrow = nocked_.get();
    // Worked out before the two resets below, because drawAmount reads both fields. With the
    // default speeds a half draw gives 10 + 40 * 0.5 = 30.
    const float speed = minLaunchSpeed + (maxLaunchSpeed - minLaunchSpeed) * drawAmount();
    nocked_.Reset();
    drawSeconds_ = 0.0f;
    const Vector3 along = transform().forward();
    arrow->transform().SetParent(nullptr, true);
    if (auto* body = arrow->GetComponent<Rigidbody>()) {
        body->isKinematic(false);
        body->constraints(RigidbodyConstraints::None);
        body->useGravity(gravityInFlight);
        body->velocity(along * speed);
    }
}

void Bow::PullString(float amount) {
    if (!stringPoint) return;
    stringPoint->localPosition(stringRest_ + Vector3{0.0f, 0.0f, -stringPull * amount});
}

}  // namespace engine
