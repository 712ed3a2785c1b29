/*
 * Follows rich text through its two stages. RichText::Parse turns UTF-16 text into styled
 * characters, each with a size, style, colour and index into the source. TextGenerator::Populate
 * lays text out, giving four vertices to each visible glyph and a character record to each UTF-16
 * unit, tags included, plus one for the end. Character indices therefore refer to the text as
 * written, while vertex indices count visible glyphs only; many of the tests check that the two
 * stay in step.
 */
#include "engine/text/html_color.h"
#include "engine/text/rich_text.h"

#include "text_fixture.h"

namespace engine::testing {
namespace {

constexpr Color32 kWhite{255, 255, 255, 255};

/// The characters shown, as UTF-8, with tags gone.
std::string Shown(const std::vector<StyledCharacter>& chars) {
    std::u32string codes;
    for (const auto& c : chars)
        codes += c.code;
    std::string out;
    for (char32_t c : codes) {
        std::u16string units;
        // Code points from 0x10000 up need two UTF-16 units. For U+1F600, 0xF600 is left after the
        // subtraction: its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
        out += Utf16::ToUtf8(units);
    }
    return out;
}

// The base format is size 24, normal and white; characters outside the tags are expected to have
// exactly these values.
std::vector<StyledCharacter> Parse(const std::string& text, bool rich = true) {
    return RichText::Parse(Utf16::FromUtf8(text), rich, {.size = 24, .style = FontStyle::Normal, .color = kWhite});
}

TEST(RichText, TagsNestAndEndWhereTheyClose) {
    const auto chars = Parse("<b>a<i>b</i></b>c<size=40>d</size>e");
    ASSERT_EQ(Shown(chars), "abcde");
    EXPECT_EQ(chars[0].style, FontStyle::Bold);
    EXPECT_EQ(chars[1].style, FontStyle::BoldAndItalic);
    EXPECT_EQ(chars[2].style, FontStyle::Normal);
    EXPECT_EQ(chars[3].size, 40);
    EXPECT_EQ(chars[4].size, 24);
    // <b> takes units 0-2, a is 3, <i> takes 4-6, so b is at 7.
    EXPECT_EQ(chars[1].index, 7) << "indices count the tags before";
}

TEST(RichText, WhatIsNotATagIsShownAsText) {
    // An opening tag disappears even if it is never closed, but a closing tag only if it matches
    // the innermost open one. In the third case </b> meets the open <i> and stays as text, then
    // </i> closes it. A tag refused for its value opens nothing, so its closing tag is shown as
    // well.
    const std::pair<const char*, const char*> cases[] = {
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"a</b>", "a</b>"},                           // nothing to close
        {"<b><i>x</b></i>", "x</b>"},                 // closes out of order: the first closing tag stays
        {"<size=big>x</size>", "<size=big>x</size>"}, // a bad value
        {"<size=-3>x", "<size=-3>x"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"3 < 4 > 2", "3 < 4 > 2"},
        {"<b", "<b"},
        {"<b>left open", "left open"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Shown(Parse(text)), shown) << text;
}

TEST(RichText, OffShowsTagsAsText) {
    EXPECT_EQ(Shown(Parse("<b>x</b>", false)), "<b>x</b>");
}

TEST(RichText, ColourForms) {
    // Short forms double each digit: #F80 is FF 88 00, or 255, 136, 0. The last 8 of #F808 thus
    // means 0x88 = 136, while the 80 of the long form is 128. Without alpha digits the colour is
    // opaque.
    const std::pair<const char*, Color32> cases[] = {
        {"<color=#FF8800>x", {255, 136, 0, 255}},     {"<color=#ff880080>x", {255, 136, 0, 128}},
        {"<color=#F80>x", {255, 136, 0, 255}},        {"<color=#F808>x", {255, 136, 0, 136}},
        {"<color=orange>x", {255, 165, 0, 255}},      {"<color=\"red\">x", {255, 0, 0, 255}},
        {"<color=lightblue>x", {173, 216, 230, 255}},
    };
    for (const auto& [text, color] : cases) {
        const auto chars = Parse(text);
        ASSERT_EQ(chars.size(), 1u) << text;
        EXPECT_EQ(chars[0].color, color) << text;
    }
    // Five digits fit none of the 3, 4, 6 and 8 digit forms.
    EXPECT_FALSE(HtmlColor::Parse("#12345"));
    EXPECT_FALSE(HtmlColor::Parse("bleu"));
    EXPECT_EQ(HtmlColor::Parse("clear")->a, 0);
    // The innermost colour wins, and the outer one returns after it closes.
    const auto nested = Parse("<color=red>a<color=blue>b</color>c</color>d");
    EXPECT_EQ(nested[1].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(nested[2].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(nested[3].color, kWhite);
}

TEST(RichText, QuadIsOneBlankCharacter) {
    const auto chars = Parse("ok <quad size=36 /> go<quad width=1.5 />");
    // "ok " gives 3 characters, the first quad 1, " go" 3 and the second quad 1.
    ASSERT_EQ(chars.size(), 8u);
    EXPECT_TRUE(chars[3].quad);
    EXPECT_EQ(chars[3].size, 36);
    EXPECT_EQ(chars[3].index, 3);
    // This one character stands for the whole tag, which is 16 units long, so what follows keeps
    // its place in the source.
    EXPECT_EQ(chars[3].units, 16);
    EXPECT_TRUE(chars[7].quad);
    EXPECT_EQ(chars[7].size, 24) << "a quad without a size is as tall as the text";
    EXPECT_FLOAT_EQ(chars[7].quadAspect, 1.5f);
}

// What the rich-text widgets read: glyph g is vertices 4g..4g+3, in the order the visible
// characters come, with spaces, line ends and tags giving none.
TEST(GlyphIndices, TagsSpacesAndLineEndsHaveNoQuads) {
    // Each number counts glyphs, not characters. In the last case 08:00 gives 5, Red 3, the quad 1
    // and Blue 4, so 13: a quad shows nothing but still has its four vertices.
    const std::pair<const char*, int> cases[] = {
        {"Cloudwing Arena", 14},
        {"a b\nc", 3},
        {"机库", 2},
        {"", 0},
        {"   \n ", 0},
        {"Hi <color=#FF8800>Bob</color>!", 6},
        {"<b>/05E</b>", 4},
        {"08:00 Red <quad width=1.5 /> Blue", 13},
    };
    for (const auto& [text, glyphs] : cases) {
        TextGenerator g;
        g.Populate(text, Box(1000, 1000));
        EXPECT_EQ(g.VertexCount(), glyphs * 4) << text;
    }
}

TEST(GlyphIndices, QuadReservesABlankOfItsSize) {
    TextGenerator g;
    g.Populate("08:00 Red <quad width=1.5 /> Blue", Box(1000, 1000));
    // '08:00Red' comes before it: it is glyph 8.
    const auto& v = g.Verts();
    EXPECT_FLOAT_EQ(v[8 * 4 + 1].position.x - v[8 * 4].position.x, 36) << "1.5 times the size 24";
    // Corner 0 is at the top and corner 3 at the bottom; y grows upwards, so the difference is the
    // height.
    EXPECT_FLOAT_EQ(v[8 * 4].position.y - v[8 * 4 + 3].position.y, 24);
    // Blank: all four corners sample the atlas' clear pixel.
    const Font& font = *Font::Default();
    const Vector2 uv = v[8 * 4].uv0;
    // uv.y runs from the bottom of the texture while Coverage counts rows from the top, hence 1 -
    // uv.y. Scaling by the atlas size gives the pixel.
    EXPECT_EQ(font.Atlas().Coverage(static_cast<int>(uv.x * font.Atlas().Width()),
                                    static_cast<int>((1 - uv.y) * font.Atlas().Height())),
              0);
}

TEST(GlyphIndices, VerticesRunTopLeftTopRightBottomRightBottomLeft) {
    TextGenerator g;
    g.Populate("<color=#3CC8FF>W</color>", Box(1000, 1000));
    ASSERT_EQ(g.VertexCount(), 4);
    const auto& v = g.Verts();
    // The quad test above depends on this order: it takes corner 1 for the top right and corner 3
    // for the bottom left.
    EXPECT_EQ(v[0].position.y, v[1].position.y);
    EXPECT_LT(v[0].position.x, v[1].position.x);
    EXPECT_EQ(v[1].position.x, v[2].position.x);
    EXPECT_GT(v[1].position.y, v[2].position.y);
    EXPECT_EQ(v[3].position.x, v[0].position.x);
    EXPECT_LT(v[0].uv0.x, v[1].uv0.x);
    EXPECT_GT(v[0].uv0.y, v[3].uv0.y) << "texture rows count from the bottom";
    for (const UIVertex& corner : v)
        EXPECT_EQ(corner.color, (Color32{0x3C, 0xC8, 0xFF, 255}));
}

TEST(Utf16Indices, SurrogatePairsAndTagsKeepTheirUnits) {
    // Units: A 0, the emoji 1-2, <b> 3-5, B 6, </b> 7-10, space 11, C 12.
    const std::string text = "A\xF0\x9F\x98\x80<b>B</b> C";
    TextGenerator g;
    g.Populate(text, Box(1000, 1000));
    ASSERT_EQ(g.CharacterCount(), 14) << "13 units and the end";
    EXPECT_EQ(g.CharacterCountVisible(), 13);
    // Fewer glyphs than units: the pair makes one glyph, and the tags and the space make none.
    EXPECT_EQ(g.VertexCount(), 4 * 4) << "A, the emoji, B and C";
    const auto& c = g.Characters();
    EXPECT_GT(c[1].charWidth, 0);
    EXPECT_EQ(c[2].charWidth, 0) << "the second half of the pair";
    EXPECT_EQ(c[2].cursorPos.x, c[1].cursorPos.x + c[1].charWidth);
    for (int tag : {3, 4, 5, 7, 8, 9, 10}) {
        EXPECT_EQ(c[tag].charWidth, 0) << tag;
        // A tag's units stand where the next shown character begins: 3-5 share the position of B
        // at 6, and 7-10 that of the space at 11.
        EXPECT_EQ(c[tag].cursorPos.x, c[tag < 7 ? 6 : 11].cursorPos.x) << tag;
    }
    // The pair's second half already stands past the emoji, which is where B begins.
    EXPECT_EQ(c[6].cursorPos.x, c[2].cursorPos.x);
    EXPECT_GT(c[11].charWidth, 0) << "a space moves the pen";
    // The extra record at 13 marks the end of the text, just after C.
    EXPECT_EQ(c[13].cursorPos.x, c[12].cursorPos.x + c[12].charWidth);
}

} // namespace
} // namespace engine::testing

namespace engine::testing {
namespace {

// Another player's name inside a sentence of ours: its tags neither style it nor close ours.
TEST(RichText, APlainTextShowsItsTagsAsWrittenInsideOurs) {
    const std::string name = RichText::Plain("<color=red>Kes</color><b>trel");
    const auto chars = Parse("<color=#00FF00>" + name + "</color> waits");
    EXPECT_EQ(Shown(chars), "\u2039color=red>Kes\u2039/color>\u2039b>trel waits");
    // " waits" is 6 characters, so the loop covers just the name. Adding 6 to i avoids size() - 6,
    // which is unsigned and would wrap round if too few characters came back.
    for (std::size_t i = 0; i + 6 < chars.size(); ++i) {
        EXPECT_EQ(chars[i].color, (Color32{0, 255, 0, 255})) << i;
        EXPECT_EQ(chars[i].style, FontStyle::Normal) << i;
    }
    EXPECT_EQ(chars.back().color, kWhite) << "our own colour ends where we closed it";
    // A name without < comes back as it was.
    EXPECT_EQ(RichText::Plain("Kestrel"), "Kestrel");
}

} // namespace
} // namespace engine::testing
