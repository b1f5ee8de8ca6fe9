/*
 * Checks the tool that saves a monitor's render texture as a picture file when the key C is
 * pressed or Capture() is called. Build() sets up the camera, the monitor and the tool, and its
 * arguments leave out one part at a time. The tests then look at the bytes on disk, at the whole
 * content of a temporary folder and at the logged warnings and errors. A missing part of the setup
 * gives a warning, while a path that cannot be written gives an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DevToolsFixture.h"
#include "menu/GetRenderTexture.h"
#include "platform/gfx/PngWriter.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "support/CaseName.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// What the monitor offers the tool; just the first value is a texture it can save from.
enum class Shown { RenderTexture, PlainTexture, NoTexture, NoRenderer };

constexpr int kSide = 16;

// A monitor showing a camera's render texture, with the grabber saving into a folder of its own.
// Headless, the camera draws nothing, so the picture is a clear square of kSide pixels.
class PictureGrabberTest : public DevToolsFixture {
protected:
    void Build(Shown shown = Shown::RenderTexture, bool withFolder = true, bool withCamera = true) {
        LoadScene("PictureGrabber", [this, shown, withFolder, withCamera] {
            auto picture = engine::RenderTexture::Create(kSide, kSide);
            engine::GameObject* lens = engine::GameObject::Create("Grid Camera");
            auto* camera = lens->AddComponent<engine::Camera>();
            camera->targetTexture(picture);
            // An empty object has no renderer, whereas the quad primitive comes with one.
            engine::GameObject* monitor = shown == Shown::NoRenderer
                                              ? engine::GameObject::Create("Monitor")
                                              : engine::CreatePrimitive(engine::PrimitiveType::Quad, "Monitor");
            // NoTexture matches neither condition and leaves the material without a picture.
            // Material() needs a renderer, so it must not be reached for NoRenderer.
            if (shown == Shown::RenderTexture) Material(*monitor)->mainTexture(picture);
            if (shown == Shown::PlainTexture) Material(*monitor)->mainTexture(engine::Texture::Create(kSide, kSide));
            auto* tool = monitor->AddComponent<GetRenderTexture>();
            // Without this the tool keeps no camera, though the lens still exists in the scene.
            if (withCamera) tool->cam = camera;
            if (withFolder) tool->outputFolder = folder.Path().string();
            grabber = tool;
        });
        Frames(1);
    }
    static std::shared_ptr<engine::Material> Material(engine::GameObject& monitor) {
        return monitor.GetComponent<engine::MeshRenderer>()->sharedMaterial();
    }
    fs::path Picture() const { return folder.Path() / GetRenderTexture::kFileName; }
    // The expected file is made with the engine's own encoder from 16 x 16 x 4 = 1024 zero bytes,
    // so files can be compared byte for byte.
    static std::string ClearPicture() {
        const std::vector<std::uint8_t> png = engine::PngWriter::Encode(
            kSide, kSide, std::vector<std::uint8_t>(static_cast<std::size_t>(kSide * kSide * 4), 0), true);
        return std::string(png.begin(), png.end());
    }
    // Everything in the folder, so a temporary file left behind shows.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        // The order of directory entries is unspecified, so lists are compared only where one name
        // is expected; otherwise the size is used.
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
        return names;
    }
    void Write(const fs::path& path, const std::string& bytes) const {
        // Binary mode keeps the bytes as given, and the stream closes the file when the function
        // ends.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    support::TemporaryFolder folder;
    engine::Handle<GetRenderTexture> grabber;
};

TEST_F(PictureGrabberTest, TheKeyCSavesThePictureInTheScenesFolder) {
    Build();
    // Frames pass without the key first, to show that the picture is saved by the press and not by
    // the running scene.
    Frames(3);
    EXPECT_FALSE(fs::exists(Picture()));
    Press(engine::KeyCode::C);
    EXPECT_EQ(ReadFile(Picture()), ClearPicture());
    EXPECT_EQ(FolderContents(), std::vector<std::string>{GetRenderTexture::kFileName});
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureGrabberTest, OverALongerOlderPictureTheFileHoldsExactlyTheNewBytes) {
    Build();
    // If the new picture were written over the old file without cutting it short, the remaining x
    // characters would follow it and the comparison would fail.
    Write(Picture(), std::string(100000, 'x'));
    Press(engine::KeyCode::C);
    EXPECT_EQ(ReadFile(Picture()), ClearPicture());
    EXPECT_EQ(FolderContents(), std::vector<std::string>{GetRenderTexture::kFileName});
}

TEST_F(PictureGrabberTest, ASymbolicLinkAtThePathIsRefusedAndWhatItPointsAtIsKept) {
    Build();
    const fs::path elsewhere = folder.Path() / "elsewhere";
    Write(elsewhere, "keep me");
    // The link takes the picture's own name, so a plain write to that path would go through it and
    // replace the text in the other file.
    fs::create_symlink(elsewhere, Picture());
    Press(engine::KeyCode::C);
    EXPECT_TRUE(fs::is_symlink(Picture()));
    EXPECT_EQ(ReadFile(elsewhere), "keep me");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("symbolic link"), std::string::npos) << errors[0];
    // The link and its target, and no temporary file beside them.
    EXPECT_EQ(FolderContents().size(), 2u);
}

TEST_F(PictureGrabberTest, AFolderThatIsNotThereIsAnErrorNotASuccess) {
    Build();
    // Changed after Build(), so the tool has a folder name but the folder does not exist. It is
    // not created; the capture fails.
    grabber->outputFolder = (folder.Path() / "missing").string();
    EXPECT_FALSE(grabber->Capture());
    EXPECT_EQ(errors.size(), 1u);
    // The success line must be absent as well, as a false return alone would not show what was
    // logged.
    EXPECT_TRUE(InfosStartingWith("Colour-grid picture saved").empty());
}

TEST_F(PictureGrabberTest, WithoutACameraItSavesTheLastPictureAndSaysSo) {
    Build(Shown::RenderTexture, true, false);
    // A missing camera does not stop the save: the texture is written as it stands, here still
    // clear, and one warning is logged.
    EXPECT_TRUE(grabber->Capture());
    EXPECT_EQ(ReadFile(Picture()), ClearPicture());
    EXPECT_EQ(warnings.size(), 1u);
}

struct NothingSavedCase {
    const char* name;
    Shown shown;
    // False leaves the tool's folder as it is by default, with the picture itself in order.
    bool withFolder;
};

class NothingSaved : public PictureGrabberTest, public ::testing::WithParamInterface<NothingSavedCase> {};

TEST_P(NothingSaved, WhenThePictureOrItsPlaceIsMissing) {
    Build(GetParam().shown, GetParam().withFolder);
    Press(engine::KeyCode::C);
    // Nothing may be left in the folder, not even a partial file, and the cause is reported once
    // as a warning.
    EXPECT_TRUE(FolderContents().empty());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

// Three cases spoil the picture and keep the folder; the last keeps the picture and withholds the
// folder, so a case has a single cause.
INSTANTIATE_TEST_SUITE_P(Table, NothingSaved,
                         ::testing::Values(NothingSavedCase{"APlainTextureIsTheWrongKind", Shown::PlainTexture, true},
                                           NothingSavedCase{"AMaterialWithoutTexture", Shown::NoTexture, true},
                                           NothingSavedCase{"AnObjectWithoutRenderer", Shown::NoRenderer, true},
                                           NothingSavedCase{"NoFolderFromTheScene", Shown::RenderTexture, false}),
                         CaseName());

}  // namespace
