/*
 * Tests the way from a character to pixels. A Font, shared by name, looks through its chain of
 * faces, renders the glyph for the size and style asked for and keeps it in a slot of its
 * GlyphAtlas; FontFiles finds the files behind the faces. Real fonts are used, so Play, Noto Sans
 * CJK and Material Icons have to be installed. The collection face and the font folder are static
 * settings, and a test that changes one puts it back.
 */
#include "engine/base/errors.h"
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// A private-use code point. Text fonts have no glyph for it, so it shows only in a family that
// lists the icon font.
constexpr char32_t kSettingsIcon = 0xE8B8;

TEST(Font, FallsBackThroughTheChain) {
    const auto play = Font::Find("Play");
    EXPECT_EQ(play->FaceNames(), (std::vector<std::string>{"Play", "Noto Sans CJK"}));
    // face is the position in the chain: 0 for Play, 1 for the CJK font and, in "Play Icons", 2
    // for the icon font.
    EXPECT_EQ(play->GetGlyph(U'A', 24, FontStyle::Normal).face, 0);
    EXPECT_EQ(play->GetGlyph(U'Ж', 24, FontStyle::Normal).face, 0) << "Play has Cyrillic";
    EXPECT_EQ(play->GetGlyph(U'机', 24, FontStyle::Normal).face, 1);
    EXPECT_EQ(play->GetGlyph(U'の', 24, FontStyle::Normal).face, 1);
    // A character that no face has still gives a Glyph, marked missing, and not an exception.
    EXPECT_TRUE(play->GetGlyph(kSettingsIcon, 24, FontStyle::Normal).missing) << "icons only where asked for";

    const auto icons = Font::Find("Play Icons");
    const Glyph& gear = icons->GetGlyph(kSettingsIcon, 42, FontStyle::Normal);
    EXPECT_EQ(gear.face, 2);
    EXPECT_FALSE(gear.missing);
    EXPECT_GT(gear.slot.width, 30) << "the icon is drawn into the atlas";
    EXPECT_EQ(Font::Find("Play"), play) << "fonts are shared by name";
    EXPECT_THROW(Font::Find("Comic"), Error);
}

TEST(Font, LinesOfChineseAreAsTallAsLinesOfLatin) {
    const auto font = Font::Default();
    const FontMetrics m = font->Metrics(34);
    EXPECT_GT(m.ascent, 0);
    EXPECT_GT(m.descent, 0);
    const Glyph& han = font->GetGlyph(U'库', 34, FontStyle::Normal);
    // minY and maxY count upwards from the baseline while descent is a positive number, so the
    // lower limit is -descent. The extra 1 leaves a pixel for rounding.
    EXPECT_LE(han.maxY, m.ascent + 1);
    EXPECT_GE(han.minY, -m.descent - 1);
}

// Han characters take the regional forms of the language in use: some characters are other
// glyphs of the collection in Japanese, Korean and Traditional Chinese; Latin stays Play's.
TEST(Font, HanCharactersTakeTheChosenRegionalFace) {
    const auto font = Font::Default();
    const std::u32string han = U"直骨角说写";
    // Looks the glyphs up again on each call, so a change of face has to show even for characters
    // this font has already rendered.
    const auto indices = [&] {
        std::vector<std::uint32_t> found;
        for (const char32_t c : han)
            found.push_back(font->GetGlyph(c, 34, FontStyle::Normal).index);
        return found;
    };
    const std::vector<std::uint32_t> simplified = indices();
    const std::uint32_t latin = font->GetGlyph(U'A', 34, FontStyle::Normal).index;
    std::vector<std::vector<std::uint32_t>> regional;
    for (const char* face : {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK TC"}) {
        Font::SetCollectionFace(face);
        regional.push_back(indices());
        // The lists differ as soon as one of the five characters has another form; not each of
        // them needs one.
        EXPECT_NE(regional.back(), simplified) << face;
        EXPECT_EQ(font->GetGlyph(U'A', 34, FontStyle::Normal).index, latin) << face;
    }
    EXPECT_NE(regional[0], regional[2]) << "Japanese and Traditional Chinese forms differ";
    // The choice outlasts this test, so it is undone here; otherwise later tests would get
    // Traditional Chinese forms.
    Font::SetCollectionFace("");
    EXPECT_EQ(indices(), simplified) << "the family's own face again";
}

TEST(Font, EachGlyphIsRenderedOncePerSizeAndStyle) {
    const auto font = Font::Default();
    // Copies, not references: two references to one stored glyph would compare equal whatever the
    // second lookup did.
    const Glyph first = font->GetGlyph(U'Q', 28, FontStyle::Normal);
    const std::uint32_t version = font->Atlas().Version();
    const Glyph again = font->GetGlyph(U'Q', 28, FontStyle::Normal);
    // Rendering again would take a new slot. The same slot and the same atlas version show that
    // the stored glyph was used.
    EXPECT_EQ(again.slot.x, first.slot.x);
    EXPECT_EQ(again.slot.y, first.slot.y);
    EXPECT_EQ(font->Atlas().Version(), version);
    const Glyph larger = font->GetGlyph(U'Q', 60, FontStyle::Normal);
    EXPECT_GT(larger.slot.height, first.slot.height);
    // Folds the slot's position into one number, so that a change in either x or y counts: (12, 3)
    // becomes 30012. This is unambiguous while x stays below 10000.
    EXPECT_NE(larger.slot.x + larger.slot.y * 10000, first.slot.x + first.slot.y * 10000);
}

TEST(Font, BoldFromItsFileItalicSlantedIconsThickened) {
    const auto font = Font::Find("Play Icons");
    const Glyph& regular = font->GetGlyph(U'l', 42, FontStyle::Normal);
    const Glyph& bold = font->GetGlyph(U'l', 42, FontStyle::Bold);
    const Glyph& italic = font->GetGlyph(U'l', 42, FontStyle::Italic);
    EXPECT_TRUE(bold.boldFace);
    EXPECT_GT(bold.maxX - bold.minX, regular.maxX - regular.minX);
    EXPECT_GT(italic.maxX - italic.minX, regular.maxX - regular.minX) << "the slant widens the ink";
    // Only the ink leans; the pen moves on as far as for the upright glyph, so italic text keeps
    // its spacing.
    EXPECT_EQ(italic.advance, regular.advance);

    const Glyph& gear = font->GetGlyph(kSettingsIcon, 42, FontStyle::Normal);
    const Glyph& boldGear = font->GetGlyph(kSettingsIcon, 42, FontStyle::Bold);
    EXPECT_FALSE(boldGear.boldFace) << "the icon font has no bold file";
    // The regular outline is thickened instead, which is why the ink is wider although boldFace is
    // false.
    EXPECT_GT(boldGear.maxX - boldGear.minX, gear.maxX - gear.minX);
}

TEST(FontFiles, AMissingFileNamesThePackage) {
    // A made-up family whose folder does not exist, so the search has to fail. The message must
    // name both the folder searched and the package to install.
    const FontFamily ghost{.name = "Ghost",
                           .regularFile = "Ghost.ttf",
                           .debianFolder = "/nonexistent/fonts",
                           .debianPackage = "fonts-ghost"};
    try {
        FontFiles::Find(ghost, ghost.regularFile);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-ghost"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts"), std::string::npos) << e.what();
    }
}

TEST(FontFiles, TheFontFolderIsSearchedFirst) {
    const auto folder = std::filesystem::temp_directory_path() / "cw_font_folder_test";
    std::filesystem::create_directories(folder);
    // Any file will do under Play's name, since Find only returns a path. Just the regular file is
    // put here, so the bold one is still found in the system folder.
    std::filesystem::copy_file(std::string(FontFiles::kMaterialIcons.debianFolder) + "/MaterialIcons-Regular.ttf",
                               folder / "Play-Regular.ttf", std::filesystem::copy_options::overwrite_existing);
    FontFiles::SetFontFolder(folder.string());
    EXPECT_EQ(FontFiles::Find(FontFiles::kPlay, "Play-Regular.ttf"), (folder / "Play-Regular.ttf").string());
    EXPECT_EQ(FontFiles::Find(FontFiles::kPlay, "Play-Bold.ttf"), "/usr/share/fonts/truetype/play/Play-Bold.ttf");
    // Cleared before the folder is deleted, or later lookups would go on searching a path that is
    // gone.
    FontFiles::SetFontFolder({});
    std::filesystem::remove_all(folder);
}

TEST(GlyphAtlas, GrowsKeepingPixelsAndStopsAtItsLargest) {
    // Starts at 16 by 16 and may grow to 64 by 64. One block of 10 fits at first, but two side by
    // side need 20, so the atlas soon has to grow.
    GlyphAtlas atlas(16, 64);
    const std::vector<std::uint8_t> block(10 * 10, 200);
    const auto first = atlas.Add(10, 10, block);
    ASSERT_TRUE(first);
    EXPECT_EQ(atlas.Coverage(0, 0), 0) << "the top-left pixel stays clear";
    const std::uint32_t version = atlas.Version();
    int added = 1;
    // Add gives nothing once the atlas is full at its largest size, which ends the loop.
    while (atlas.Add(10, 10, block))
        ++added;
    EXPECT_EQ(atlas.Width(), 64);
    EXPECT_EQ(atlas.Height(), 64);
    EXPECT_GT(atlas.Version(), version) << "growing makes old texture coordinates stale";
    // At most 6 by 6 = 36 blocks could fit into 64 by 64. The bound of 16 allows for space lost
    // beside the rows laid out while the atlas was smaller.
    EXPECT_GE(added, 16) << "rows of the smaller sizes stay where they were";
    EXPECT_EQ(atlas.Coverage(first->x, first->y), 200);
    EXPECT_FALSE(atlas.Add(70, 1, block)) << "larger than the atlas can be";

    const std::uint32_t clears = atlas.Clears();
    // Clearing wipes the pixels and frees the space: a block fits again below, where the loop had
    // found the atlas full.
    atlas.Clear();
    EXPECT_EQ(atlas.Clears(), clears + 1);
    EXPECT_EQ(atlas.Coverage(first->x, first->y), 0);
    EXPECT_TRUE(atlas.Add(10, 10, block));
}

} // namespace
} // namespace engine
