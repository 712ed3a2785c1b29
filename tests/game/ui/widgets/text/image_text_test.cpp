/*
 * Checks how sprite tags in a text become blank quads with picture objects for them. A probe
 * subclass gives access to the generated mesh, so the tests can compare the rewritten text, the
 * glyph index recorded for a tag, the pictures and the vertices. Indices and vertices share one
 * count, in which spaces are left out and a blank is one glyph.
 */
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/text/custom_image.h"
#include "game/ui/widgets/text/image_text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zarn::testing {
namespace {

class ProbeImageText : public ImageText {
public:
    // Generates the mesh straight into a new helper, with no need to wait for a canvas rebuild.
    engine::VertexHelper Fill() {
        engine::VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }
};

class ImageTextTest : public engine::testing::UITest {
protected:
    ProbeImageText& Make() {
        engine::Canvas& canvas = MakeCanvas();
        return Add<ProbeImageText>(Child(canvas.GetRectTransform(), "Notice", {0, 0}, {900, 60}));
    }
};

TEST(ImageTextStaticTest, SpriteNames) {
    EXPECT_EQ(ImageText::ParseSpriteName("<sprite name=VS scale=0.88 />"), "VS");
    EXPECT_EQ(ImageText::ParseSpriteName("<sprite name=Badge_2 />"), "Badge_2");
}

TEST_F(ImageTextTest, SpriteTagsBecomeBlanksCountedAsOneGlyph) {
    ProbeImageText& text = Make();
    text.SetText("08:00 Red <sprite name=NoSuchBadge scale=0.88 /> Blue <sprite name=Other /> end");
    EXPECT_EQ(text.GetOutputText(), "08:00 Red <quad width=1.5 /> Blue <quad width=1.5 /> end");
    ASSERT_EQ(text.ImageDataList().size(), 2u);
    EXPECT_EQ(text.ImageDataList()[0].startIndex, 8);  // "08:00Red"
    EXPECT_EQ(text.ImageDataList()[1].startIndex, 13); // and "Blue" after the first blank
    ASSERT_EQ(text.TargetImages().size(), 2u);
    EXPECT_EQ(text.TargetImages()[0]->GetGameObject().GetName(), "Icon_0");

    // Without a sprite the picture stays off, its blank stays, and the rest is drawn.
    EXPECT_FALSE(text.TargetImages()[0]->IsEnabled());
    const engine::VertexHelper vh = text.Fill();
    // Four vertices make a glyph: "08:00Red", a blank, "Blue", a blank and "end" come to 17.
    EXPECT_EQ(vh.CurrentVertCount() / 4, 8 + 1 + 4 + 1 + 3);
    const auto& v = vh.Vertices();
    // The first blank is glyph 8, so its vertices are 32 to 35; with all four on one point it
    // covers no area.
    const int blank = 4 * 8;
    for (int corner = 1; corner < 4; ++corner)
        EXPECT_EQ(v[static_cast<std::size_t>(blank + corner)].position, v[static_cast<std::size_t>(blank)].position);
    EXPECT_GT(text.ImageDataList()[0].targetWidth, 0.0f);

    text.SetText("Red <sprite name=Other /> Blue");
    EXPECT_EQ(text.ImageDataList().size(), 1u);
    // The second picture stays in the list after a text with one tag, but switched off.
    EXPECT_FALSE(text.TargetImages()[1]->IsEnabled());
}

} // namespace
} // namespace Zarn::testing
