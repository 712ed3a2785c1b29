/*
 * Lays out labels of known text and size and checks their meshes and measured widths: cutting an
 * overflowing line with three dots, best fit sizes and a cap on the preferred width. A drawn glyph
 * is one quad of four vertices, so the tests divide the vertex count by 4 to count glyphs.
 */
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/text/custom_text.h"
#include "tests/engine/ui/ui_fixture.h"

#include <algorithm>

namespace Zarn::testing {
namespace {

// Fills its mesh on demand, so that a test reads what the canvas would draw.
class ProbeText : public CustomText {
public:
    engine::VertexHelper Fill() {
        engine::VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }
};

class CustomTextTest : public engine::testing::UITest {
protected:
    ProbeText& Make(const char* text, engine::Vector2 size) {
        engine::Canvas& canvas = MakeCanvas();
        ProbeText& label = Add<ProbeText>(Child(canvas.GetRectTransform(), "Label", {0, 0}, size));
        label.SetFontSize(30);
        label.SetText(text);
        return label;
    }
    static float RightMost(const engine::VertexHelper& vh) {
        float right = -1e9f;
        for (const engine::UIVertex& v : vh.Vertices())
            right = std::max(right, v.position.x);
        return right;
    }
};

TEST(CustomTextEdgeTest, IsOverEdgeByCounts) {
    struct Case {
        int length;
        int verts;
        bool over;
    };
    // Two characters pass with 12 vertices, which is three quads, so a complete text counts one
    // quad more than its length; two quads or one mean that something was left out. An empty text
    // without quads is not over the edge.
    for (const Case& c : {Case{0, 0, false}, Case{2, 8, true}, Case{2, 4, true}, Case{2, 12, false}})
        EXPECT_EQ(CustomText::IsOverEdge(c.length, c.verts), c.over) << c.length << " " << c.verts;
}

TEST_F(CustomTextTest, AnOverflowingLineEndsInThreeDotsInsideTheRectangle) {
    ProbeText& label = Make("Squadron Leader Nightingale", {200, 50});
    label.UseEllipsis = true;
    const engine::VertexHelper vh = label.Fill();
    ASSERT_TRUE(label.EllipsisActive());
    const int glyphs = 25; // the letters, spaces draw nothing
    // A replaced letter takes its quad away, and the dots add three.
    EXPECT_EQ(vh.CurrentVertCount() / 4, glyphs - label.ReplacedWithEllipsisCharacterCount() + 3);
    const float right = label.GetRectTransform().GetRect().XMax();
    EXPECT_LE(RightMost(vh), right + 0.5f);
    // The three dots have equal gaps.
    const auto& v = vh.Vertices();
    const std::size_t n = v.size();
    // The dots are the last three quads, 12 vertices in all, and the same corner of neighbouring
    // quads lies 4 vertices apart.
    const float gap1 = v[n - 8].position.x - v[n - 12].position.x;
    const float gap2 = v[n - 4].position.x - v[n - 8].position.x;
    EXPECT_NEAR(gap1, gap2, 0.01f);
}

TEST_F(CustomTextTest, WithoutTheEllipsisNothingIsCutAndOneGlyphStays) {
    ProbeText& wrapped = Make("Squadron Leader Nightingale", {200, 200});
    EXPECT_EQ(wrapped.Fill().CurrentVertCount() / 4, 25);
    EXPECT_FALSE(wrapped.EllipsisActive());

    // The letter at size 30 has only 10 of width, yet it is kept, so the label does not shrink to
    // dots alone.
    ProbeText& one = Make("W", {10, 50});
    one.UseEllipsis = true;
    const engine::VertexHelper vh = one.Fill();
    ASSERT_TRUE(one.EllipsisActive());
    EXPECT_EQ(vh.CurrentVertCount() / 4, 4); // the glyph and three dots after it
}

TEST_F(CustomTextTest, BestFitMinimumAndPreferredWidthCap) {
    ProbeText& label = Make("Hangar", {300, 60});
    int minSize = 10;
    int maxSize = 11;
    EXPECT_EQ(label.CalcBestFitMin(label.GetGenerationSettings({300, 60}), 11, minSize, maxSize), 10);
    // A short text fits at the largest size tried; a long one needs a smaller minimum.
    minSize = 10;
    maxSize = 40;
    const int fitting = label.CalcBestFitMin(label.GetGenerationSettings({300, 60}), 40, minSize, maxSize);
    label.SetText("A much longer title that cannot fit at forty");
    const int crowded = label.CalcBestFitMin(label.GetGenerationSettings({300, 60}), 40, minSize, maxSize);
    EXPECT_LT(crowded, fitting);

    label.SetText("A text that is wide when it is laid out on one line");
    const float natural = label.PreferredWidth();
    // The cap can show only if the text is wider than 300 to begin with. It is an upper limit, so
    // the short text further down keeps its own width.
    ASSERT_GT(natural, 300.0f);
    label.LimitPreferredWidth = true;
    label.MaxPreferredWidth = 300;
    EXPECT_EQ(label.PreferredWidth(), 300.0f);
    label.SetText("Hi");
    EXPECT_LT(label.PreferredWidth(), 300.0f);
}

} // namespace
} // namespace Zarn::testing
