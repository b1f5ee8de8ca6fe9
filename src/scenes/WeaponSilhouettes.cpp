#include "scenes/WeaponSilhouettes.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A filled box of the picture, in pixels from the top left, right and bottom edges excluded.
struct Box {
    int left, top, right, bottom;
};
// A filled disc: a drum magazine.
struct Disc {
    float x, y, radius;
};

struct Rgba {
    std::uint8_t r, g, b, a;
};
constexpr Rgba kBacking{18, 22, 28, 190};
constexpr Rgba kEdge{96, 104, 114, 255};
constexpr Rgba kMetal{232, 234, 238, 255};

class Picture {
public:
    Picture() : rgba_(WeaponSilhouettes::kWidth * WeaponSilhouettes::kHeight * 4, 0) {
        Fill({0, 0, WeaponSilhouettes::kWidth, WeaponSilhouettes::kHeight}, kBacking);
    }
    void Fill(const Box& box, Rgba colour) {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) Put(x, y, colour);
    }
    void Fill(const Disc& disc, Rgba colour) {
        for (int y = 0; y < WeaponSilhouettes::kHeight; ++y)
            for (int x = 0; x < WeaponSilhouettes::kWidth; ++x)
                if (std::hypot(x + 0.5f - disc.x, y + 0.5f - disc.y) < disc.radius) Put(x, y, colour);
    }
    // A frame one pixel wide round the picture's edge; dashed, every other run of three left out.
    void Frame(Rgba colour, bool dashed) {
        const int w = WeaponSilhouettes::kWidth, h = WeaponSilhouettes::kHeight;
        for (int x = 0; x < w; ++x) {
            if (dashed && (x / 3) % 2 == 1) continue;
            Put(x, 0, colour);
            Put(x, h - 1, colour);
        }
        for (int y = 0; y < h; ++y) {
            if (dashed && (y / 3) % 2 == 1) continue;
            Put(0, y, colour);
            Put(w - 1, y, colour);
        }
    }
    engine::SpritePtr Make(const std::string& name) {
        return engine::Sprite::Create(name, WeaponSilhouettes::kWidth, WeaponSilhouettes::kHeight, std::move(rgba_));
    }

private:
    void Put(int x, int y, Rgba c) {
        if (x < 0 || y < 0 || x >= WeaponSilhouettes::kWidth || y >= WeaponSilhouettes::kHeight) return;
        std::uint8_t* p = &rgba_[static_cast<std::size_t>((y * WeaponSilhouettes::kWidth + x) * 4)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    std::vector<std::uint8_t> rgba_;
};

// Each weapon's outline as boxes, muzzle to the right (the Thompson's drum is drawn apart).
std::vector<Box> Outline(int weaponId) {
    switch (weaponId) {
        case 1:  // Glock: slide, frame, a raked grip
            return {{18, 13, 46, 20}, {20, 20, 42, 23}, {21, 23, 29, 27}, {20, 27, 28, 31}, {19, 31, 27, 35},
                    {29, 23, 34, 24}, {33, 23, 34, 27}, {29, 26, 34, 27}};
        case 2:  // double barrel: two long barrels over a short receiver, a wooden stock
            return {{24, 13, 62, 16}, {24, 17, 62, 20}, {17, 12, 27, 22}, {3, 17, 18, 22}, {5, 22, 18, 26},
                    {21, 22, 24, 25}};
        case 3:  // Thompson: finned barrel, front and rear grips, a drum under the receiver
            return {{40, 15, 60, 18}, {40, 13, 50, 19}, {18, 12, 42, 20}, {44, 19, 48, 28}, {23, 20, 28, 29},
                    {3, 13, 18, 19}, {3, 19, 9, 24}};
        case 4:  // M4: short barrel, handguard, scope, straight magazine, stock
            return {{46, 15, 62, 17}, {36, 13, 48, 19}, {20, 13, 36, 20}, {22, 6, 38, 10}, {26, 10, 28, 13},
                    {33, 10, 35, 13}, {30, 20, 35, 30}, {22, 20, 26, 28}, {4, 14, 20, 20}, {4, 20, 8, 24}};
        case 5:  // AK47: long barrel with gas tube, a curved magazine, stock
            return {{46, 15, 62, 17}, {36, 12, 50, 14}, {36, 14, 46, 19}, {18, 13, 36, 19}, {30, 19, 35, 24},
                    {31, 24, 36, 28}, {33, 28, 38, 32}, {22, 19, 26, 27}, {3, 14, 18, 19}, {3, 19, 9, 23}};
        case 6:  // sniper rifle: very long thin barrel, a big scope, bolt handle, thumb-hole stock
            return {{40, 15, 63, 17}, {18, 13, 40, 19}, {21, 7, 39, 11}, {18, 5, 22, 12}, {38, 5, 42, 12},
                    {25, 11, 27, 13}, {33, 11, 35, 13}, {30, 19, 33, 23}, {26, 19, 28, 22}, {2, 14, 18, 17},
                    {2, 17, 6, 22}, {12, 17, 18, 22}, {2, 22, 18, 24}};
        case 7:  // M110: long barrel, long handguard, scope, short magazine, stock
            return {{48, 15, 63, 17}, {34, 13, 49, 19}, {18, 13, 34, 20}, {20, 6, 40, 10}, {24, 10, 26, 13},
                    {35, 10, 37, 13}, {28, 20, 33, 27}, {20, 20, 24, 27}, {2, 13, 18, 20}, {2, 20, 7, 24}};
        default:
            return {};
    }
}

}  // namespace

engine::SpritePtr WeaponSilhouettes::Of(int weaponId, const std::string& name) {
    if (weaponId < 1 || weaponId > 7) return EmptySlot();
    Picture picture;
    picture.Frame(kEdge, false);
    for (const Box& box : Outline(weaponId)) picture.Fill(box, kMetal);
    if (weaponId == 3) picture.Fill(Disc{35.0f, 26.0f, 6.5f}, kMetal);
    return picture.Make(name);
}

engine::SpritePtr WeaponSilhouettes::EmptySlot() {
    Picture picture;
    picture.Frame(kEdge, true);
    return picture.Make(kEmptyName);
}

engine::Image* WeaponSilhouettes::SlotIcon(engine::Transform& parent, const std::string& name, const char* tag,
                                           const SceneKit::Place& place) {
    engine::Image* icon = SceneKit::Panel(parent, name, engine::Color::white(), place);
    icon->sprite(EmptySlot());
    icon->gameObject().tag(tag);
    return icon;
}
