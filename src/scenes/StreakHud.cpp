#include "scenes/StreakHud.h"

#include <string>

#include "combat/PlayerStats_LazyMode.h"
#include "platform/core/Prefab.h"
#include "scenes/SceneKit.h"

namespace {

// Top middle, clear of the skill buttons on the left (1920 x 1080 canvas units from the
// bottom-left corner): the marks under the weapon icons, the count right of the spare one.
const SceneKit::Place kKills{{0.0f, 0.0f}, {1260.0f, 990.0f}, {150.0f, 60.0f}};
constexpr float kFirstMarkX = 771.0f;
constexpr float kMarkStep = 42.0f;
constexpr float kMarksY = 922.0f;
constexpr float kMarkSide = 30.0f;
const engine::Color kMarkColour{1.0f, 0.82f, 0.25f, 1.0f};

}  // namespace

engine::GameObject* StreakHud::Build() {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Streak Hud", 3);
    engine::Transform& hud = canvas->transform();
    auto* stats = canvas->gameObject().AddComponent<PlayerStats_LazyMode>();
    stats->kills = SceneKit::Label(hud, "Kills", "0", kKills, 36, engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < kMarks; ++i) {
        const SceneKit::Place place{{0.0f, 0.0f},
                                    {kFirstMarkX + kMarkStep * static_cast<float>(i), kMarksY},
                                    {kMarkSide, kMarkSide}};
        engine::Image* mark = SceneKit::Panel(hud, "Head Shot " + std::to_string(i + 1), kMarkColour, place);
        mark->raycastTarget(false);
        mark->enabled(false);
        stats->headShotHolder.push_back(mark);
    }
    return &canvas->gameObject();
}

void StreakHud::Register() { engine::Prefab::Register(kPrefabName, &Build); }
