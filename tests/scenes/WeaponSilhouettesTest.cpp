#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/FirearmPrefabs.h"
#include "scenes/WeaponSilhouettes.h"

namespace {

// Pixels bright enough to stand out on the dark backing, inside the frame.
std::vector<bool> LightInside(const engine::Sprite& picture) {
    std::vector<bool> light;
    const int w = picture.width(), h = picture.height();
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const std::uint8_t* p = &picture.pixels()[static_cast<std::size_t>((y * w + x) * 4)];
            light.push_back(p[0] > 160 && p[1] > 160 && p[2] > 160 && p[3] > 200);
        }
    }
    return light;
}

int Count(const std::vector<bool>& light) {
    int n = 0;
    for (bool on : light) n += on ? 1 : 0;
    return n;
}

TEST(WeaponSilhouettes, EachWeaponHasAPictureOfItsOwnAndTheEmptySlotShowsNoWeapon) {
    std::vector<std::vector<bool>> seen;
    for (int id = FirearmPrefabs::kFirstId; id <= FirearmPrefabs::kLastId; ++id) {
        SCOPED_TRACE(FirearmPrefabs::Name(id));
        const engine::SpritePtr picture = FirearmPrefabs::Icon(id);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->pixels().size(), static_cast<std::size_t>(picture->width() * picture->height() * 4));
        const std::vector<bool> light = LightInside(*picture);
        // A weapon covers a good part of its icon, but not all of it: a shape, not a square.
        EXPECT_GT(Count(light), static_cast<int>(light.size()) / 10);
        EXPECT_LT(Count(light), static_cast<int>(light.size()) / 2);
        for (const std::vector<bool>& other : seen) EXPECT_NE(light, other);
        seen.push_back(light);
    }
    const engine::SpritePtr empty = WeaponSilhouettes::EmptySlot();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Count(LightInside(*empty)), 0);
}

}  // namespace
