/*
 * Checks the numbers a TextGenerator reports, without rendering anything: the size best fit
 * settles on, preferred widths and heights, and the quads made for tagged text. Settings come from
 * the Box helper and are varied one field at a time. Populate replaces the generator's stored
 * layout, while the GetPreferred calls measure beside it, so a test can compare a measurement with
 * the lines of an earlier Populate.
 */
#include "text_fixture.h"

namespace engine::testing {
namespace {

TEST(BestFit, PicksTheLargestSizeThatFits) {
    const std::string text = "Upgrade Harrow 7 to level 8 for 12,000 gold";
    for (const auto overflow : {HorizontalWrapMode::Wrap, HorizontalWrapMode::Overflow}) {
        auto s = Box(300, 80);
        s.horizontalOverflow = overflow;
        s.resizeTextForBestFit = true;
        s.resizeTextMinSize = 10;
        s.resizeTextMaxSize = 60;
        TextGenerator g;
        ASSERT_TRUE(g.Populate(text, s));
        const int size = g.FontSizeUsedForBestFit();
        // Strictly between the limits, so that the box and not a limit decided the size, and size
        // + 1 is a fair counterexample.
        ASSERT_GT(size, 10);
        ASSERT_LT(size, 60);

        // Measures one fixed size with best fit off. Width counts just for Overflow, since
        // wrapping breaks lines at 300 and leaves height as the limit.
        const auto fits = [&](int trial) {
            auto plain = s;
            plain.resizeTextForBestFit = false;
            plain.fontSize = trial;
            TextGenerator measure;
            const bool wide = overflow == HorizontalWrapMode::Overflow && measure.GetPreferredWidth(text, plain) > 300;
            return !wide && measure.GetPreferredHeight(text, plain) <= 80;
        };
        EXPECT_TRUE(fits(size)) << size;
        EXPECT_FALSE(fits(size + 1)) << size;
        // The text is plain ASCII, so its byte count equals its character count.
        EXPECT_EQ(g.CharacterCountVisible(), static_cast<int>(text.size())) << "the whole text is shown";
    }
}

TEST(BestFit, FallsBackToTheMinimumAndNeverPassesTheMaximum) {
    auto s = Box(20, 20);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 12;
    s.resizeTextMaxSize = 40;
    TextGenerator g;
    g.Populate("far too long a text for so small a box", s);
    // Even size 12 overflows a 20 by 20 box; the minimum is kept instead of shrinking further.
    EXPECT_EQ(g.FontSizeUsedForBestFit(), 12);
    s.generationExtents = {2000, 2000};
    g.Populate("ok", s);
    EXPECT_EQ(g.FontSizeUsedForBestFit(), 40);
}

TEST(Measuring, PreferredSizesNeedNoCanvasAndLeaveTheLayout) {
    TextGenerator g;
    const auto s = Box(120, 100);
    g.Populate("Hangar", s);
    const int vertices = g.VertexCount();

    const float oneLine = g.GetPreferredWidth("Hangar Hangar", s);
    EXPECT_GT(oneLine, 120) << "width is measured without wrapping";
    EXPECT_EQ(g.VertexCount(), vertices);
    EXPECT_EQ(g.Verts().size(), static_cast<std::size_t>(vertices));

    const float lineHeight = g.GetPreferredHeight("Hangar", s);
    // Lines()[0] still belongs to the "Hangar" populated above, as measuring left it alone. The
    // second line adds one height plus the first line's leading.
    EXPECT_FLOAT_EQ(g.GetPreferredHeight("Hangar Hangar", s), lineHeight + g.Lines()[0].height + g.Lines()[0].leading)
        << "wrapped at the rectangle's width into two lines";

    // The scale factor lays out in pixels: twice the pixels, about twice the width.
    auto doubled = s;
    doubled.scaleFactor = 2;
    EXPECT_NEAR(g.GetPreferredWidth("Hangar Hangar", doubled) / 2, oneLine, oneLine * 0.05f);
    EXPECT_EQ(g.GetPreferredWidth("Hangar  ", s), g.GetPreferredWidth("Hangar", s))
        << "trailing spaces do not widen a line";
}

TEST(Measuring, WidthIsTheSumOfAdvances) {
    auto s = Box(0, 0, 34);
    // The box has no width, so wrapping would split the word.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextGenerator g;
    g.Populate("AVA", s);
    const auto& c = g.Characters();
    // Characters() has an entry past the last letter: c[3] is the pen after the final A, and its
    // distance from c[0] is the whole advance, kerning included.
    EXPECT_FLOAT_EQ(g.GetPreferredWidth("AVA", s), c[3].cursorPos.x - c[0].cursorPos.x);
}

TEST(Populate, ANewTextOrSettingLaysOutAgainAndTheSameDoesNot) {
    TextGenerator g;
    auto s = Box(400, 100);
    g.Populate("Cloudwing", s);
    const float x = g.Verts()[0].position.x;
    s.textAnchor = TextAnchor::UpperRight;
    g.Populate("Cloudwing", s);
    // Text is unchanged and just the anchor differs, so a layout reused by text alone would fail
    // here.
    EXPECT_GT(g.Verts()[0].position.x, x);
    g.Populate("Cloud", s);
    EXPECT_EQ(g.VertexCount(), 20);

    TextGenerationSettings none = s;
    none.font = nullptr;
    EXPECT_FALSE(g.Populate("Cloud", none));
    // A failed Populate also empties the layout; the 20 vertices of "Cloud" do not linger.
    EXPECT_EQ(g.VertexCount(), 0);
    EXPECT_EQ(g.GetPreferredWidth("Cloud", none), 0);
}

TEST(Populate, ColourComesFromTheSettingsUnlessATagSetsIt) {
    auto s = Box(400, 100);
    s.color = {0xEE, 0xF4, 0xFF, 0xFF};
    TextGenerator g;
    g.Populate("a<color=#FFB02E>b</color>", s);
    // Tags make no quads, so b starts at vertex 4.
    ASSERT_EQ(g.VertexCount(), 8);
    EXPECT_EQ(g.Verts()[0].color, s.color);
    EXPECT_EQ(g.Verts()[4].color, (Color32{0xFF, 0xB0, 0x2E, 0xFF}));
}

TEST(Populate, SizeTagsMakeTheirLineTaller) {
    TextGenerator g;
    g.Populate("a", Box(400, 400));
    const float plain = g.Lines()[0].height;
    g.Populate("a<size=48>b</size>", Box(400, 400));
    // Size 48 is twice the default 24; 1.8 leaves room for rounding.
    EXPECT_GT(g.Lines()[0].height, plain * 1.8f);
    const auto& v = g.Verts();
    EXPECT_GT(v[4].position.y - v[7].position.y, v[0].position.y - v[3].position.y) << "b is drawn larger";
}

} // namespace
} // namespace engine::testing

namespace engine::testing {
namespace {

TEST(Measuring, PairsThatTheFontKernsSitCloser) {
    for (const char* pair : {"AV", "To", "Ty"})
        EXPECT_LT(WidthOf(pair, 42), WidthOf(std::string(1, pair[0]), 42) + WidthOf(std::string(1, pair[1]), 42))
            << pair;
    EXPECT_EQ(WidthOf("<b>A</b>V", 42), WidthOf("<b>A</b>", 42) + WidthOf("V", 42)) << "no kerning across styles";
}

} // namespace
} // namespace engine::testing
