/*
 * Builds a player avatar for combat tests: a holder, the avatar below it with body and sounds, and
 * two nested cameras. Build makes the objects and sets the three handles, through which a test
 * then reaches them, so it must run before they are used.
 */
#pragma once

#include <vector>

#include "combat/PlayOneShoot.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

// The avatar under a parent, with its body, its sounds and the two cameras. Build inside a
// scene builder.
struct AvatarScene {
    // The names tell a test which of the otherwise equal silent clips is playing.
    static constexpr const char* kDeath = "death";
    static constexpr const char* kHurt = "hurt";
    static constexpr const char* kHeal = "heal";

    engine::Handle<engine::GameObject> rig;
    engine::Handle<ThePlayerGameObject> avatar;
    engine::Handle<engine::Rigidbody> body;

    // Ten seconds of silence, so a one-shot is still playing when the test looks.
    static engine::AudioClipPtr Clip(const char* name) {
        // 1000 samples at 100 per second make the ten seconds.
        return engine::AudioClip::Create(name, 100, std::vector<float>(1000, 0.0f));
    }

    void Build() {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // The rig is the holder, not the avatar itself.
        rig = holder;
        engine::GameObject* object = engine::GameObject::Create("Avatar");
        object->transform().SetParent(&holder->transform(), false);
        object->tag(ThePlayerGameObject::kTag);
        auto* rigidbody = object->AddComponent<engine::Rigidbody>();
        // The avatar has no collider to stand on, so gravity is off to keep it from falling.
        rigidbody->useGravity(false);
        rigidbody->constraints(engine::RigidbodyConstraints::FreezeRotation);
        body = rigidbody;
        auto* sounds = object->AddComponent<PlayOneShoot>();
        sounds->speaker = object->AddComponent<engine::AudioSource>();
        sounds->clipToPlay = Clip(kDeath);
        sounds->aditionalClips = {Clip(kHurt)};
        auto* player = object->AddComponent<ThePlayerGameObject>();
        player->soundClip_1 = Clip(kHeal);
        engine::GameObject* view = engine::GameObject::Create("View");
        view->transform().SetParent(&object->transform(), false);
        player->mainPlayerCamera = view->AddComponent<engine::Camera>();
        engine::GameObject* weaponView = engine::GameObject::Create("Weapon View");
        // Hung below the main view, so the weapon camera follows it.
        weaponView->transform().SetParent(&view->transform(), false);
        player->weaponClipCamera = weaponView->AddComponent<engine::Camera>();
        avatar = player;
    }
};
