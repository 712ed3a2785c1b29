/*
 * Checks that image bytes become textures and that the screen can be saved as a PNG, using real
 * files in a temporary folder. The first test writes a PNG, hands its bytes to the loader and then
 * tries bytes that are no image. The second saves over an existing file and reads the result back.
 */
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"
#include "game/core/extensions/extension_static.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Zarn::Extensionstatic;

class ExtensionstaticImageTest : public engine::testing::RenderTest {};

TEST_F(ExtensionstaticImageTest, LoadImageTakesTheImagesSizeOrStaysBlank) {
    testing_support::TempFolder folder;
    const std::string path = (folder.Path() / "star.png").string();
    // The buffer holds 3 * 2 * 4 = 24 bytes, four per pixel. Width and height differ, so swapping
    // them would fail the checks.
    engine::Image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)}.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};

    const auto texture = Extensionstatic::LoadImage(bytes);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);

    const std::vector<std::uint8_t> junk = {1, 2, 3};
    const auto blank = Extensionstatic::LoadImageWithTwo(junk, true);
    // Undecodable bytes still give a texture, of a fixed 40 by 40, so the pointer can be used here
    // without a null check.
    EXPECT_EQ(blank->Width(), 40);
    EXPECT_EQ(blank->Height(), 40);
}

TEST_F(ExtensionstaticImageTest, ScreenshotReplacesTheFile) {
    testing_support::TempFolder folder;
    const std::string path = (folder.Path() / "shot.png").string();
    // The unnamed stream closes at the end of this statement, so the old text is on disk before
    // the screenshot is written.
    std::ofstream(path) << "old";
    Extensionstatic::SavePngWithTexture2D(path);
    const engine::Image shot = engine::Image::LoadPng(path);
    EXPECT_EQ(shot.width, engine::testing::HeadlessContext().Width());
    EXPECT_EQ(shot.height, engine::testing::HeadlessContext().Height());
    // A file where a folder should be: the error reaches the caller.
    EXPECT_THROW(Extensionstatic::SavePngWithTexture2D((folder.Path() / "shot.png" / "inner.png").string()),
                 std::exception);
}

} // namespace
