#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "menu/GetRenderTexture.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/render/OffscreenFixture.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::Color;

constexpr int kSide = 32;

using PictureGrabberRenderTest = OffscreenFixture;

// Red above the middle of the camera's view, blue below: the saved picture shows them the same
// way up, as a picture file keeps its top row first.
TEST_F(PictureGrabberRenderTest, TheSavedPictureHoldsWhatTheCameraSeesTheRightWayUp) {
    FlatLight();
    support::TemporaryFolder folder;
    auto picture = engine::RenderTexture::Create(kSide, kSide);
    engine::Camera* camera = MakeCamera({0, 0, -5}, engine::Vector3::zero(), "Untagged");
    camera->targetTexture(picture);
    camera->enabled(false);
    MakeCube({0, 1, 0}, Color::red());
    MakeCube({0, -1, 0}, Color::blue());
    engine::GameObject* monitor = engine::CreatePrimitive(engine::PrimitiveType::Quad, "Monitor");
    monitor->transform().position({0, 0, -20});
    monitor->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture(picture);
    auto* grabber = monitor->AddComponent<GetRenderTexture>();
    grabber->cam = camera;
    grabber->outputFolder = folder.Path().string();

    ASSERT_TRUE(grabber->Capture());
    const std::string png = ReadFile(folder.Path() / GetRenderTexture::kFileName);
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                            &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, kSide);
    EXPECT_EQ(height, kSide);
    auto at = [pixels](int column, int rowFromTop) {
        const stbi_uc* p = pixels + (static_cast<std::size_t>(rowFromTop) * kSide + column) * 4;
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    };
    // The cubes' fronts span rows 7 to 12 and 19 to 24 from the top; the corners show the background.
    EXPECT_TRUE(Near(at(16, 10), Color::red())) << at(16, 10);
    EXPECT_TRUE(Near(at(16, 22), Color::blue())) << at(16, 22);
    EXPECT_TRUE(Near(at(1, 1), Color::black())) << at(1, 1);
    stbi_image_free(pixels);
}

}  // namespace
