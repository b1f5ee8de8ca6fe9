#include "scenes/CrosshairCatalogue.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/Reticles_MasterList.h"
#include "platform/gfx/Sprite.h"
#include "scenes/SceneKit.h"

namespace {

constexpr int kSide = 64;

// A shape's test, in pixels from the picture's centre: whether the point is drawn.
using Shape = bool (*)(float x, float y);

float Radius(float x, float y) { return std::sqrt(x * x + y * y); }
bool Ring(float x, float y, float r, float width) { return std::fabs(Radius(x, y) - r) < width; }
bool Dot(float x, float y, float r) { return Radius(x, y) < r; }
// The four arms of a cross, clear of the centre by the gap.
bool Cross(float x, float y, float gap, float width, float reach) {
    const bool vertical = std::fabs(x) < width && std::fabs(y) > gap && std::fabs(y) < reach;
    const bool horizontal = std::fabs(y) < width && std::fabs(x) > gap && std::fabs(x) < reach;
    return vertical || horizontal;
}

constexpr std::array<Shape, 9> kShapes{
    [](float x, float y) { return Dot(x, y, 4.0f); },
    [](float x, float y) { return Dot(x, y, 3.0f) || Ring(x, y, 20.0f, 1.6f); },
    [](float x, float y) { return Cross(x, y, 3.0f, 1.2f, 12.0f); },
    [](float x, float y) { return Dot(x, y, 2.5f) || Ring(x, y, 12.0f, 1.5f); },
    [](float x, float y) { return Cross(x, y, 6.0f, 1.2f, 30.0f) || Dot(x, y, 2.0f); },
    [](float x, float y) { return Cross(x, y, 10.0f, 3.0f, 30.0f) || Cross(x, y, 0.0f, 0.8f, 10.0f); },
    // A chevron: a point up at the centre, arms running down and out.
    [](float x, float y) { return y < 0.0f && y > -18.0f && std::fabs(std::fabs(x) + y) < 2.0f; },
    [](float x, float y) { return Ring(x, y, 14.0f, 1.5f) && y > -8.0f; },
    [](float x, float y) { return Ring(x, y, 26.0f, 1.2f) || Cross(x, y, 4.0f, 1.0f, 26.0f); },
};
constexpr std::array<const char*, 9> kShapeNames{"Dot", "Ring Dot", "Cross", "Circle", "Mil-Dot", "Duplex",
                                                 "Chevron", "Horseshoe", "Scope Ring"};
// Each row's family: its name's first letter picks the scope's zoom.
struct Family {
    const char* prefix;
    std::uint8_t r, g, b;
};
constexpr std::array<Family, 3> kFamilies{{{"Red", 255, 60, 50}, {"Sniper", 240, 240, 240}, {"Acog", 90, 255, 120}}};
constexpr Family kHipWhite{"Hip", 255, 255, 255};

engine::SpritePtr Draw(const std::string& name, Shape shape, const Family& family) {
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 0);
    for (int py = 0; py < kSide; ++py) {
        for (int px = 0; px < kSide; ++px) {
            const float x = static_cast<float>(px) - kSide / 2.0f + 0.5f;
            const float y = kSide / 2.0f - 0.5f - static_cast<float>(py);  // rows run from the top
            if (!shape(x, y)) continue;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((py * kSide + px) * 4)];
            p[0] = family.r;
            p[1] = family.g;
            p[2] = family.b;
            p[3] = 255;
        }
    }
    return engine::Sprite::Create(name, kSide, kSide, std::move(rgba));
}

}  // namespace

// Dearer along each row and down the rows; the first is free and owned from the start.
int CrosshairCatalogue::PriceOf(int id) {
    if (id <= 0) return 0;
    return 100 * (id % 9 + 1) + 500 * (id / 9);
}

engine::SpritePtr CrosshairCatalogue::HipCross() {
    return Draw("Hip Cross", [](float x, float y) { return Cross(x, y, 8.0f, 1.6f, 28.0f); }, kHipWhite);
}

Reticles_MasterList* CrosshairCatalogue::Build(engine::Transform* parent) {
    auto* list = SceneKit::Object("Reticle Master List", parent)->AddComponent<Reticles_MasterList>();
    list->gameObject().tag(Reticles_MasterList::kTag);
    for (int id = 0; id < kCount; ++id) {
        const Family& family = kFamilies[static_cast<std::size_t>(id / 9)];
        const std::size_t shape = static_cast<std::size_t>(id % 9);
        list->_crosshairList.push_back(Draw(std::string(family.prefix) + " " + kShapeNames[shape], kShapes[shape], family));
        list->_crossHairPrice.push_back(PriceOf(id));
    }
    return list;
}
