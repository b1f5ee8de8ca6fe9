/*
 * Checks pixel access at the edges of a texture, its PNG encoding, the PNG writer's failures, and
 * how a renderer's own material parts from the shared one. The encoding is verified by decoding
 * the bytes with stb_image, whose implementation is compiled in here by the define above its
 * include.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/gfx/Material.h"
#include "platform/gfx/PngWriter.h"
#include "platform/gfx/Texture.h"
#include "platform/render/MeshRenderer.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace engine;

namespace {

TEST(TextureTest, PixelsOutsideThePictureAreClearAndCannotBeWritten) {
    Texture texture(4, 2, Color::black());
    texture.SetPixel(3, 1, Color::red());
    // Columns run from 0 to 3, so this write is one past the edge and must be dropped.
    texture.SetPixel(4, 1, Color::green());
    texture.SetPixel(-1, 0, Color::green());
    EXPECT_EQ(texture.GetPixel(3, 1), Color::red());
    EXPECT_EQ(texture.GetPixel(0, 0), Color::black());
    EXPECT_EQ(texture.GetPixel(4, 1), Color::clear());
}

TEST(TextureTest, EncodesAPngWithTheBottomRowLast) {
    Texture texture(3, 2, Color::white());
    texture.SetPixel(0, 0, Color::red());   // bottom left
    texture.SetPixel(2, 1, Color::blue());  // top right
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the offsets at (row * 3 + column) * 4 + channel, so the
    // bottom-left red starts at byte 12.
    unsigned char* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // Image files keep the top row first.
    EXPECT_EQ(pixels[(1 * 3 + 0) * 4 + 0], 255);
    EXPECT_EQ(pixels[(1 * 3 + 0) * 4 + 1], 0);
    EXPECT_EQ(pixels[(0 * 3 + 2) * 4 + 2], 255);
    EXPECT_EQ(pixels[(0 * 3 + 2) * 4 + 0], 0);
    stbi_image_free(pixels);
}

TEST(TextureTest, AFailedPngWriteSaysWhyAndLeavesNoFile) {
    const std::string path = "/nonexistent-folder/shot.png";
    std::string error;
    // Sixteen bytes fill 2 by 2 RGBA pixels exactly, so only the folder can make this write fail.
    std::vector<std::uint8_t> rgba(16, 255);
    EXPECT_FALSE(PngWriter::Write(path, 2, 2, rgba, true, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(PngWriter::Write("unused.png", 2, 2, {}, true, error));
}

TEST(TextureTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    auto shared = Material::Create(Color::red());
    MeshRenderer a;
    MeshRenderer b;
    a.sharedMaterial(shared);
    b.sharedMaterial(shared);
    // The material() call gives the renderer its own copy and makes that its shared material too.
    a.material()->color(Color::green());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::red());
    EXPECT_EQ(a.sharedMaterial()->color(), Color::green());
    EXPECT_EQ(a.material(), a.sharedMaterial());
}

}  // namespace
