#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// Announces a new tier or a new portal-core count in the menu, and on a new tier asks every lock
// to look again whether it opens.
class ShowUnlockerTier_Manager : public engine::Behaviour {
public:
    // What a lock hands the refresh event: no arguments, no result.
    using RefreshUnlockers = engine::Event<>::Listener;

    static constexpr const char* kTierCheck = "UnlockedTierChecker";
    // A tier found changed waits this long before it is announced; the first check after the scene
    // starts waits a little longer.
    static constexpr float kTierCheckDelay = 2.0f;
    static constexpr float kFirstTierCheckDelay = 3.0f;

    // The tier and portal cores last announced; set before the menu first loads, so loaded
    // progress is not announced as new.
    static inline int currentTier = 0;
    static inline int currentPortalCores = 0;
    // Raised once per tier announced. The locks leave it when they are disabled or destroyed.
    static inline engine::Event<> OnRefreshUnlockers;
    // The manager that registered itself last; null once its scene is gone.
    static inline engine::Handle<ShowUnlockerTier_Manager> Instance;

    engine::Handle<engine::GameObject> panelAnimatedTiers;
    engine::Handle<engine::GameObject> panelAnimatedCores;
    engine::Handle<engine::Text> tier;
    engine::Handle<engine::Text> core;

    const engine::MethodTable& methods() const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void UnlockedTierChecker();
    void UnlockedPortalCoreChecker();

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState();

private:
    // One pending check is enough: every later one would find the difference settled.
    bool tierCheckPending_ = false;
};
