#include "text_fixture.h"

namespace engine::testing {
namespace {

struct WrapCase {
    const char* text;
    /// The rectangle is as wide as this text, plus a pixel.
    const char* fitsOneLine;
    std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheRulesAllow) {
    const WrapCase& c = GetParam();
    TextGenerator g;
    ASSERT_TRUE(g.Populate(c.text, Box(WidthOf(c.fitsOneLine) + 1, 1000)));
    EXPECT_EQ(LineTexts(g, c.text), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Table, Wrapping,
                         ::testing::Values(
                             // Latin and Cyrillic by words; the space stays at the end of the line it follows.
                             WrapCase{"Take off now", "Take off", {"Take off ", "now"}},
                             WrapCase{"Take off now", "Take off no", {"Take off ", "now"}},
                             WrapCase{"Ангар открыт сейчас", "Ангар открыт", {"Ангар открыт ", "сейчас"}},
                             WrapCase{"one  two", "one two", {"one  ", "two"}},
                             // A line end always breaks, even where everything would fit.
                             WrapCase{"a\nb", "a b c d", {"a\n", "b"}}, WrapCase{"a\n", "a b c d", {"a\n", ""}},
                             // Chinese and Japanese per character.
                             WrapCase{"机库机库机库", "机库机", {"机库机", "库机库"}},
                             WrapCase{"ひこうきにのる", "ひこう", {"ひこう", "きにの", "る"}},
                             // A closing mark never starts a line: the character before it goes down with it.
                             WrapCase{"机库。机库", "机库", {"机", "库。", "机库"}},
                             WrapCase{"机库，机库", "机库", {"机", "库，", "机库"}},
                             WrapCase{"ひこっき", "ひこ", {"ひ", "こっ", "き"}},
                             // An opening bracket never ends a line.
                             WrapCase{"机库机「库」", "机库机库", {"机库机", "「库」"}},
                             // Latin next to Chinese breaks between them.
                             WrapCase{"Level机库", "Level", {"Level", "机库"}},
                             // A word longer than the line is cut, but not in front of its closing mark.
                             WrapCase{"Hello,", "Hello", {"Hell", "o,"}}));

TEST(Wrapping, OverflowKeepsOneLine) {
    auto s = Box(WidthOf("Take"), 1000);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextGenerator g;
    g.Populate("Take off now", s);
    EXPECT_EQ(g.LineCount(), 1);
}

TEST(Wrapping, NoLineIsWiderThanTheRectangle) {
    const std::string text = "Supercalifragilistic expialidocious 起飞准备完毕，请注意安全。";
    const float width = WidthOf("Super");
    TextGenerator g;
    g.Populate(text, Box(width, 1000));
    TextGenerator measure;
    for (const std::string& line : LineTexts(g, text))
        EXPECT_LE(measure.GetPreferredWidth(line, Box(0, 0)), width + 0.01f) << line;
    EXPECT_GT(g.LineCount(), 5);
}

struct AnchorCase {
    TextAnchor anchor;
    float left;  // of the pen, as a share of the free width
    float below; // the block's top below the rectangle's top, as a share of the free height
};

TEST(Alignment, NineAnchorsPlaceTheBlockInTheRectangle) {
    const AnchorCase cases[] = {
        {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 0.5f, 0},     {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 1},     {TextAnchor::LowerCenter, 0.5f, 1},     {TextAnchor::LowerRight, 1, 1},
    };
    const float width = WidthOf("Hangar");
    for (const AnchorCase& c : cases) {
        auto s = Box(300, 200);
        s.textAnchor = c.anchor;
        TextGenerator g;
        g.Populate("Hangar", s);
        const float height = g.Lines()[0].height;
        EXPECT_NEAR(g.Characters()[0].cursorPos.x, (300 - width) * c.left, 0.51f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(g.Lines()[0].topY, 200 - (200 - height) * c.below, 0.51f) << static_cast<int>(c.anchor);
    }
}

TEST(Alignment, PivotMovesTheOrigin) {
    auto s = Box(300, 200);
    s.pivot = {0.5f, 0.5f};
    TextGenerator g;
    g.Populate("Hangar", s);
    EXPECT_EQ(g.Characters()[0].cursorPos.x, -150);
    EXPECT_EQ(g.Lines()[0].topY, 100);
    EXPECT_EQ(g.RectExtents(), (Rect{-150, -100, 300, 200}));
}

TEST(VerticalOverflow, TruncateDropsLinesBelowTheRectangle) {
    const std::string text = "one\ntwo\nthree";
    TextGenerator probe;
    probe.Populate(text, Box(300, 1000));
    const float twoLines = -(probe.Lines()[1].topY - 1000) + probe.Lines()[1].height;

    TextGenerator g;
    g.Populate(text, Box(300, twoLines));
    EXPECT_EQ(g.LineCount(), 2);
    EXPECT_EQ(g.CharacterCountVisible(), 8) << "the third line starts at 8";
    EXPECT_EQ(g.VertexCount(), (6 + 1) * 4) << "no quads for the dropped line, one for the ellipsis ending the last";

    auto s = Box(300, twoLines);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    g.Populate(text, s);
    EXPECT_EQ(g.LineCount(), 3);
    EXPECT_EQ(g.CharacterCountVisible(), 13);
    EXPECT_EQ(g.VertexCount(), 11 * 4);

    s.verticalOverflow = VerticalWrapMode::Truncate;
    s.generateOutOfBounds = true;
    g.Populate(text, s);
    EXPECT_EQ(g.LineCount(), 3) << "a scrolling field sees every line";
}

// A line cut short gives up its last characters to the ellipsis that ends it, within the box.
TEST(VerticalOverflow, TheLastLineShownEndsWithAnEllipsisWithinTheBox) {
    const std::string text = "alpha beta gamma";
    const float width = WidthOf("alpha beta") + 1;
    TextGenerator probe;
    probe.Populate(text, Box(width, 1000));
    ASSERT_EQ(probe.LineCount(), 2) << "gamma wraps";
    const float oneLine = probe.Lines()[0].height;

    TextGenerator g;
    const auto box = Box(width, oneLine);
    g.Populate(text, box);
    EXPECT_EQ(g.LineCount(), 1);
    const int visible = g.CharacterCountVisible();
    EXPECT_LT(visible, 10) << "beta gives up letters for the ellipsis";
    EXPECT_GT(visible, 5) << "but alpha stays whole";
    EXPECT_EQ(g.VertexCount(), (visible - 1 + 1) * 4) << "the letters shown less the blank, and the ellipsis";
    float right = -1e9f;
    for (const UIVertex& v : g.Verts())
        right = std::max(right, v.position.x);
    EXPECT_LE(right, width + 0.5f) << "the ellipsis stays inside the box";
}

TEST(LineSpacing, ScalesTheDistanceBetweenLines) {
    auto s = Box(300, 1000);
    TextGenerator g;
    g.Populate("a\nb", s);
    const float pitch = g.Lines()[0].topY - g.Lines()[1].topY;
    EXPECT_EQ(g.Lines()[0].leading, pitch - g.Lines()[0].height);
    s.lineSpacing = 2;
    g.Populate("a\nb", s);
    EXPECT_FLOAT_EQ(g.Lines()[0].topY - g.Lines()[1].topY, 2 * pitch);
}

} // namespace
} // namespace engine::testing
