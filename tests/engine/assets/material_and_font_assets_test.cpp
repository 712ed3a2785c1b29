/*
 * Checks that materials and fonts are put together from entries of one bundle, where a JSON
 * description names the other entries it needs. The helpers build such bundles in memory from a
 * real PNG and a real font file, and AssetReader then resolves the names inside them. A faulty
 * description must give a null asset and an error that names the cause. The material tests run in
 * the RenderTest fixture, while the font test is a plain one.
 */
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>

namespace engine::testing {
namespace {

// Binary mode keeps line-end bytes in PNG and font data unchanged on every platform. A file that
// cannot be opened gives an empty vector and no error here, so a wrong path shows up later, when
// the asset is read.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A 4 by 2 picture, as the packer stores a paint texture.
std::vector<std::uint8_t> Picture() {
    testing_support::TempFolder folder;
    // Width times height times four channels makes 32 bytes, each set to 200.
    Image image{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 200)};
    const std::string path = folder / "paint.png";
    image.SavePng(path);
    return ReadFile(path);
}

// The description varies from test to test, the picture does not. The bundle name given here is
// the one the error messages quote.
std::unique_ptr<Bundle> MaterialBundle(std::string_view described) {
    BundleWriter writer;
    writer.Add("C01.mat", described);
    writer.Add("C01_Paint.png", Picture());
    return Bundle::FromMemory(writer.Write(), "plane/material.ab");
}

TEST_F(RenderTest, AMaterialTakesItsShaderColourAndPaintFromItsBundle) {
    const auto bundle = MaterialBundle(R"({"shader": "Lit", "color": [1, 0.5, 0.25, 1], "mainTexture": "C01_Paint"})");
    const auto material = AssetReader::LoadMaterial(*bundle, "C01");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "C01");
    EXPECT_EQ(material->GetShader()->Name(), "Lit");
    EXPECT_EQ(material->GetMainColor(), (Color{1, 0.5f, 0.25f, 1}));
    ASSERT_TRUE(material->MainTexture());
    EXPECT_EQ(material->MainTexture()->Width(), 4);
    EXPECT_EQ(AssetReader::LoadMaterial(*bundle, "C02"), nullptr) << "not in the bundle";
}

TEST_F(RenderTest, ADamagedMaterialIsLoggedAndIsNothing) {
    // One fault each: no JSON at all, an array where an object is expected, an unknown shader, a
    // colour with three numbers instead of four, and a texture the bundle lacks.
    const char* damaged[] = {
        "not json",
        R"(["Lit"])",
        R"({"shader": "NoSuchShader"})",
        R"({"color": [1, 1, 1]})",
        R"({"mainTexture": "C01_Missing"})",
    };
    for (const char* described : damaged) {
        SCOPED_TRACE(described);
        // A new capture for each description, so the count of 1 below belongs to this case alone.
        LogCapture log;
        EXPECT_EQ(AssetReader::LoadMaterial(*MaterialBundle(described), "C01"), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, "Material C01 of bundle plane/material.ab is damaged"), 1);
    }
}

TEST(FontAsset, AFontReadsItsFacesFromItsBundleWithFamiliesBehindThem) {
    BundleWriter writer;
    writer.Add("Play-Regular.ttf", ReadFile(FontFiles::Find(FontFiles::kPlay, FontFiles::kPlay.regularFile)));
    writer.Add("Title.font", std::string_view(R"({"faces": [{"name": "Play", "regular": "Play-Regular.ttf"}],
                                                   "behind": ["Noto Sans CJK"]})"));
    writer.Add("Broken.font", std::string_view(R"({"faces": [{"name": "Play", "regular": "Play-Thin.ttf"}]})"));
    writer.Add("Stranger.font", std::string_view(R"({"faces": [{"regular": "Play-Regular.ttf"}],
                                                      "behind": ["Comic Sans"]})"));
    // Broken.font names a file that was not added, and Stranger.font a family that cannot be
    // found; the two faults are reported differently.
    const auto bundle = Bundle::FromMemory(writer.Write(), "ui/font.ab");

    const auto font = AssetReader::LoadFont(*bundle, "Title");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name(), "Title");
    // Bundled faces come first and the families behind follow, and this order gives the face
    // numbers that the glyph checks use: 0 for Play, 1 for the family behind.
    EXPECT_EQ(font->FaceNames(), (std::vector<std::string>{"Play", "Noto Sans CJK"}));
    EXPECT_EQ(font->GetGlyph(U'A', 28, FontStyle::Normal).face, 0) << "Latin from the bundled face";
    EXPECT_EQ(font->GetGlyph(U'\u6218', 28, FontStyle::Normal).face, 1) << "Chinese from the family behind";
    EXPECT_FALSE(font->GetGlyph(U'A', 28, FontStyle::Bold).missing) << "bold is thickened without a bold file";

    LogCapture log;
    EXPECT_EQ(AssetReader::LoadFont(*bundle, "Broken"), nullptr);
    EXPECT_EQ(AssetReader::LoadFont(*bundle, "Stranger"), nullptr);
    EXPECT_EQ(AssetReader::LoadFont(*bundle, "Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Play-Thin.ttf is not in the bundle"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no font family Comic Sans"), 1);
    // Three loads failed but two errors were logged: a font that has no entry in the bundle is
    // just null, with no error of its own.
    EXPECT_EQ(log.Errors(), 2);
}

} // namespace
} // namespace engine::testing
