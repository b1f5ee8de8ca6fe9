/*
 * Announces a new tier or portal-core count by comparing the player's values with those announced
 * last. A changed tier is announced after a delay through a by-name Invoke, and then
 * OnRefreshUnlockers fires; a changed core count is announced in the same Update. Each checker
 * stores the value it announced, which ends the difference.
 */
#include "menu/ShowUnlockerTier_Manager.h"

#include <string>

#include "data/Player_Data.h"

namespace {

// Panel and line are independent: without a line the panel still appears.
void Announce(engine::GameObject* panel, engine::Text* line, engine::Color color, std::string text) {
    if (panel != nullptr) panel->SetActive(true);
    if (line == nullptr) return;
    line->color(color);
    line->text(std::move(text));
}

}  // namespace

const engine::MethodTable& ShowUnlockerTier_Manager::methods() const {
    static const auto table = engine::MethodTable::Of<ShowUnlockerTier_Manager>(
        {{kTierCheck, &ShowUnlockerTier_Manager::UnlockedTierChecker},
         {"UnlockedPortalCoreChecker", &ShowUnlockerTier_Manager::UnlockedPortalCoreChecker}});
    return table;
}

void ShowUnlockerTier_Manager::Awake() { Instance = this; }

void ShowUnlockerTier_Manager::Start() { Invoke(kTierCheck, kFirstTierCheckDelay); }

void ShowUnlockerTier_Manager::Update() {
    // currentTier catches up only when the delayed check runs, so without the pending flag each
    // frame of the delay would queue another one.
    if (currentTier != Player_Data::Tier() && !tierCheckPending_) {
        tierCheckPending_ = true;
        Invoke(kTierCheck, kTierCheckDelay);
    }
    if (currentPortalCores != Player_Data::PowerCores()) UnlockedPortalCoreChecker();
}

void ShowUnlockerTier_Manager::UnlockedTierChecker() {
    tierCheckPending_ = false;
    // The check queued by Start and one from Update may both run; the later one finds equal values
    // and stops. A tier going from 3 to 5 within the delay is announced once, as "Tier 5".
    if (currentTier == Player_Data::Tier()) return;
    Announce(panelAnimatedTiers.get(), tier.get(), engine::Color::red(), "Tier " + std::to_string(Player_Data::Tier()));
    currentTier = Player_Data::Tier();
    if (OnRefreshUnlockers.listenerCount() > 0) OnRefreshUnlockers.Invoke();
}

// A new portal-core count opens nothing by itself: the locks look again at the next tier or scene.
void ShowUnlockerTier_Manager::UnlockedPortalCoreChecker() {
    if (currentPortalCores == Player_Data::PowerCores()) return;
    Announce(panelAnimatedCores.get(), core.get(), engine::Color::blue(),
             "Portal Cores " + std::to_string(Player_Data::PowerCores()));
    currentPortalCores = Player_Data::PowerCores();
}

void ShowUnlockerTier_Manager::ResetStaticState() {
    currentTier = 0;
    currentPortalCores = 0;
    OnRefreshUnlockers.RemoveAllListeners();
    Instance.Reset();
}
