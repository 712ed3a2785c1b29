/*
 * Draws text through an orthographic camera into a 640 by 240 render texture and judges the pixels
 * read back. One test walks the pipeline by hand: the generator lays out quads, a TextMesh is
 * filled from them, a MeshRenderer draws it, and the image is sampled at the boxes of chosen
 * glyphs. Another leaves those steps to a WorldText component and looks at fixed regions. The
 * staleness test draws nothing; it compares a filled mesh with a font atlas that has grown since.
 */
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_mesh.h"
#include "engine/text/world_text.h"

#include <filesystem>

namespace engine::testing {
namespace {

// The orthographic size is set to half of kHeight, 120, so one world unit covers one pixel and a
// layout position needs just an offset and a flip to become an image position.
constexpr int kWidth = 640;
constexpr int kHeight = 240;

struct Channels {
    int r, g, b;
};

// The pixel is packed with red in the top byte, so 0xFFB02EFF unpacks to 255, 176, 46. The lowest
// byte is left out.
Channels At(const Image& image, int x, int y) {
    const std::uint32_t p = image.Pixel(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
}

/// The brightest pixel of a region, by its green channel (the text is light, the ground dark).
Channels Brightest(const Image& image, int x0, int y0, int x1, int y1) {
    // A region without green, or one left empty by the clamping below, gives 0, 0, 0. The upper
    // bounds x1 and y1 are not sampled.
    Channels best{0, 0, 0};
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x)
            if (const Channels c = At(image, x, y); c.g > best.g)
                best = c;
    return best;
}

TEST_F(RenderTest, LatinCyrillicChineseAndAnIconDrawHeadless) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.targetTexture = std::make_shared<RenderTexture>(kWidth, kHeight);
    camera.clearFlags = CameraClearFlags::SolidColor;
    // Green 0x12 keeps the ground below the 0x20 limit tested at the end, and far below the green
    // of the text colours.
    camera.backgroundColor = {0x0A / 255.0f, 0x12 / 255.0f, 0x20 / 255.0f, 1};
    camera.orthographic = true;
    camera.orthographicSize = kHeight / 2.0f;

    const auto font = Font::Find("Play Icons");
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = 42;
    s.color = {0xEE, 0xF4, 0xFF, 0xFF};
    s.textAnchor = TextAnchor::MiddleCenter;
    // The rectangle is as large as the image, so the centred block lands in the middle of the
    // picture.
    s.generationExtents = {kWidth, kHeight};
    const std::string text = "Cloudwing Arena\n<color=#3CC8FF>Ангар</color>  机库  "
                             "<color=#FFB02E>\xEE\xA2\xB8</color>"; // U+E8B8, the settings gear
    TextGenerator g;
    ASSERT_TRUE(g.Populate(text, s));
    // "Cloudwing Arena" gives 14 quads, "Ангар" 5, "机库" 2 and the icon 1: 22 quads, 88 vertices.
    // Spaces, the line end and tags add none. The glyph numbers 0, 14, 19 and 21 below rest on
    // this count, so a mismatch stops the test here.
    ASSERT_EQ(g.VertexCount(), (14 + 5 + 2 + 1) * 4);

    TextMesh textMesh(font);
    textMesh.Fill(g.Verts(), 1.0f, g.AtlasVersion());
    EXPECT_FALSE(textMesh.IsStale());
    MeshRenderer& renderer = GameObject::Create("Text").AddComponent<MeshRenderer>();
    renderer.mesh = textMesh.GetMesh();
    renderer.SetSharedMaterial(textMesh.GetMaterial());

    // The frame must be rendered before the pixels are read; the image is then a snapshot that the
    // checks below share.
    Graphics::RenderFrame();
    const Image image = camera.targetTexture->ReadPixels();
    const auto shots = std::filesystem::path(CW_SOURCE_DIR) / "build/shots";
    std::filesystem::create_directories(shots);
    image.SavePng((shots / "text_scripts.png").string());

    // Each glyph's box, from generator pixels (origin at the centre, y up) to image pixels.
    const auto box = [&](int glyph) {
        const auto& v = g.Verts();
        // Vertex 0 of a quad is its top left and vertex 2 its bottom right.
        const Vector3 tl = v[static_cast<std::size_t>(glyph) * 4].position;
        const Vector3 br = v[static_cast<std::size_t>(glyph) * 4 + 2].position;
        // A corner at (-100, 30) lands on column 220, row 90. The right and bottom edges get one
        // more pixel, because the cast drops fractions and Brightest stops short of its upper
        // bounds.
        return std::array<int, 4>{static_cast<int>(tl.x) + kWidth / 2, kHeight / 2 - static_cast<int>(tl.y),
                                  static_cast<int>(br.x) + kWidth / 2 + 1, kHeight / 2 - static_cast<int>(br.y) + 1};
    };
    const auto brightestIn = [&](int glyph) {
        const auto b = box(glyph);
        return Brightest(image, b[0], b[1], b[2], b[3]);
    };
    const Channels c = brightestIn(0);
    EXPECT_GT(c.r, 0xC0) << "'C' is drawn in the text colour";
    EXPECT_GT(c.b, 0xC0);
    // The tag's 3CC8FF has red 0x3C, under the limit; the settings' own red 0xEE would fail, so
    // this proves that the tag won.
    const Channels cyrillic = brightestIn(14);
    EXPECT_LT(cyrillic.r, 0x80) << "'А' is cyan";
    EXPECT_GT(cyrillic.b, 0xC0);
    EXPECT_GT(brightestIn(19).g, 0xC0) << "'机' is drawn";
    const Channels gear = brightestIn(21);
    EXPECT_GT(gear.r, 0xC0) << "the icon is amber";
    EXPECT_LT(gear.b, 0x80);
    // Between the lines and at the corners the ground shows.
    EXPECT_EQ(image.Pixel(2, 2), image.Pixel(kWidth - 3, kHeight - 3));
    EXPECT_LT(At(image, 2, 2).g, 0x20);
}

TEST_F(RenderTest, AMeshFromBeforeTheAtlasGrewIsStale) {
    const auto font = Font::Create("stale test", std::span(&FontFiles::kNotoSansCjk, 1));
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = 24;
    s.generationExtents = {400, 100};
    TextGenerator g;
    g.Populate("机", s);
    TextMesh mesh(font);
    mesh.Fill(g.Verts(), 1, g.AtlasVersion());
    EXPECT_FALSE(mesh.IsStale());
    // Enough large glyphs to outgrow the first page size.
    g.Populate("<size=120>机库起飞准备完毕请注意安全</size>", s);
    // The mesh was not touched in between. Populating again put 13 glyphs at size 120 into the
    // font's atlas, which moved on from the version handed to Fill.
    EXPECT_TRUE(mesh.IsStale());
    EXPECT_GT(font->Atlas().Width(), GlyphAtlas::kInitialSize);
}

// A world text draws on its object's plane where the object stands, at its units a pixel, and
// lays out again when its text changes.
TEST_F(RenderTest, WorldTextDrawsWhereItsObjectStandsAndFollowsItsText) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.targetTexture = std::make_shared<RenderTexture>(kWidth, kHeight);
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};
    camera.orthographic = true;
    camera.orthographicSize = kHeight / 2.0f;

    GameObject& object = GameObject::Create("Label");
    // With the camera at x 0, the object stands at column 320 - 160 = 160 and row 120, the middle
    // of the first region sampled below.
    object.GetTransform().SetPosition({-160, 0, 0});
    WorldText& label = object.AddComponent<WorldText>();
    label.font = Font::Find("Play Icons");
    label.text = "WWW";
    label.fontSize = 40;
    label.unitsPerPixel = 1.0f;
    label.color = {0xFF, 0xB0, 0x2E, 0xFF};
    Graphics::RenderFrame();
    Image image = camera.targetTexture->ReadPixels();
    EXPECT_GT(Brightest(image, 100, 90, 220, 150).r, 0xC0) << "drawn round its object, left of the middle";
    EXPECT_LT(Brightest(image, 420, 90, 540, 150).r, 0x20) << "nothing on the right";

    label.text = "WWWWWWWWWWWWWWWWWWWW";
    // The new text shows up after another frame, and the earlier image has to be replaced by a
    // fresh read.
    Graphics::RenderFrame();
    image = camera.targetTexture->ReadPixels();
    // Column 330 is 170 pixels right of the object, so the label must have been laid out again to
    // reach it.
    EXPECT_GT(Brightest(image, 330, 90, 400, 150).r, 0xC0) << "a longer text reaches further";
}

} // namespace
} // namespace engine::testing
