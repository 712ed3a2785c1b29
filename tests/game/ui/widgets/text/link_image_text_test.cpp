/*
 * Exercises a text that turns link tags into coloured, clickable runs and emoji codes into blank
 * squares with pictures from a pool. Setting a text parses it at once, so the output text, link
 * records and emoji indices can be read straight away. Link boxes and the ellipsis depend on
 * layout, so the tests for them force a canvas update first. The fixture collects the names that
 * link clicks report in clicks.
 */
#include "engine/ui/event_data.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/text/custom_raw_image.h"
#include "game/ui/widgets/text/emoji_setting.h"
#include "game/ui/widgets/text/link_image_text.h"
#include "tests/engine/ui/controls_fixture.h"

#include <string>
#include <vector>

namespace Zarn::testing {
namespace {

class LinkImageTextTest : public engine::testing::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        text = &Add<LinkImageText>(Child(canvas->GetRectTransform(), "Message", {0, 0}, {600, 200}));
        // The font size shows up again as the size of the squares reserved for emoji, size=36 in
        // the output text.
        text->SetFontSize(36);
        text->onHrefClick().Add([this](const std::string& name) { clicks.push_back(name); });
    }

    LinkImageText* text = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(LinkImageTextTest, LinksBecomeColouredTextWithTheirGlyphs) {
    text->SetText("Hi <a href=player123:#FF8800>Bob</a>!");
    EXPECT_EQ(text->GetOutputText(), "Hi <color=#FF8800>Bob</color>!");
    ASSERT_EQ(text->HrefInfos().size(), 1u);
    const HrefInfo& link = text->HrefInfos()[0];
    EXPECT_EQ(link.name, "player123");
    EXPECT_EQ(link.color, "#FF8800");
    // Indices count glyphs without spaces and the end is exclusive: "Hi" takes 0 and 1, so "Bob"
    // runs from 2 up to 5.
    EXPECT_EQ(link.startIndex, 2);
    EXPECT_EQ(link.endIndex, 5);

    text->SetText("<a href=team9>Our Team</a>");
    ASSERT_EQ(text->HrefInfos().size(), 1u);
    EXPECT_EQ(text->HrefInfos()[0].color, "blue");
    // "Our Team" has eight characters, but its space is not counted, which leaves seven.
    EXPECT_EQ(text->HrefInfos()[0].endIndex - text->HrefInfos()[0].startIndex, 7);
    text->SetText("<a href=x:#FF000000>clear</a>"); // a colour with no alpha is no colour
    EXPECT_EQ(text->HrefInfos()[0].color, "blue");
}

TEST_F(LinkImageTextTest, EmojiCodesReserveSquaresAndPicturesFromThePool) {
    text->SetText("ok /03E");
    EXPECT_EQ(text->GetOutputText(), "ok <quad size=36 />");
    // The square is glyph 2, after the o and the k; the space before it is not counted.
    EXPECT_EQ(text->EmojiIndexList(), std::vector<int>{2});
    // A code turns into one space here, which joins the space already in the text.
    EXPECT_EQ(text->GetTranslationSourceText(), "ok  ");
    ASSERT_EQ(text->ImagesPool().size(), 1u);
    const CustomUI::CustomRawImage& image = *text->ImagesPool()[0];
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetUVRect().Min(), EmojiUI::EmojiSetting::CellRect(3).Min());

    // Three codes need three pictures, so the pool grows from one to three; a later text with one
    // code uses the first and switches the others off.
    text->SetText("/01E /02E /03E");
    ASSERT_EQ(text->ImagesPool().size(), 3u);
    text->SetText("one /04E");
    EXPECT_EQ(text->ImagesPool().size(), 3u); // kept for the next text
    EXPECT_TRUE(text->ImagesPool()[0]->IsEnabled());
    EXPECT_FALSE(text->ImagesPool()[1]->IsEnabled());
    EXPECT_FALSE(text->ImagesPool()[2]->IsEnabled());

    text->SetText("<b>/05E</b>"); // inside a tag pair the code stays text
    EXPECT_EQ(text->GetOutputText(), "<b>/05E</b>");
    EXPECT_TRUE(text->EmojiIndexList().empty());
}

TEST_F(LinkImageTextTest, AnEllipsisParksTheEmojiItCutsOff) {
    // At this width the line does not fit, so the ellipsis falls before the second code. Its
    // picture stays in the pool and is moved to InvisiblePosition.
    text->GetRectTransform().SetSizeDelta({220, 60});
    text->UseEllipsis = true;
    text->SetText("/01E long long long line /02E");
    engine::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(text->ImagesPool().size(), 2u);
    EXPECT_NE(text->ImagesPool()[0]->GetRectTransform().GetAnchoredPosition(), LinkImageText::InvisiblePosition);
    EXPECT_EQ(text->ImagesPool()[1]->GetRectTransform().GetAnchoredPosition(), LinkImageText::InvisiblePosition);
}

TEST(LinkImageTextStaticTest, EmojiIndicesAndTranslation) {
    struct Case {
        const wchar_t* code;
        int index;
    };
    // An index beyond the last cell is held at 15, as /99E shows.
    for (const Case& c : {Case{L"/00E", 0}, Case{L"/07E", 7}, Case{L"/12E", 12}, Case{L"/99E", 15}})
        EXPECT_EQ(LinkImageText::ParseEmojiIndex(c.code), c.index);
    EXPECT_TRUE(LinkImageText::IsPureEmojiText("/12E"));
    EXPECT_TRUE(LinkImageText::IsPureEmojiText(" /12E /01E "));
    // A text needs something besides emoji codes to be worth translating, so a lone code and an
    // empty text are both turned down.
    EXPECT_FALSE(LinkImageText::CanTranslate("/12E"));
    EXPECT_FALSE(LinkImageText::CanTranslate(""));
    EXPECT_TRUE(LinkImageText::CanTranslate("/12E hi"));
}

TEST_F(LinkImageTextTest, AClickOnALinkOnEitherLineRaisesItsName) {
    text->GetRectTransform().SetSizeDelta({260, 200});
    text->SetText("Meet <a href=wingman>the wing commander</a> now");
    engine::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(text->HrefInfos().size(), 1u);
    // This refers into the link record itself, so the text must not be set again while the loop
    // runs.
    const std::vector<engine::Rect>& boxes = text->HrefInfos()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u); // the link wraps onto a second line
    for (const engine::Rect& box : boxes) {
        clicks.clear();
        const engine::Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
        engine::PointerEventData click;
        // The boxes are relative to the text, so its anchored position is added before the point
        // is converted to screen coordinates.
        click.position = Screen(centre + text->GetRectTransform().GetAnchoredPosition());
        text->OnPointerClick(click);
        EXPECT_EQ(clicks, std::vector<std::string>{"wingman"});
    }
    clicks.clear();
    engine::PointerEventData outside;
    // A point towards the upper left of the text, away from both link boxes, must raise nothing.
    outside.position = Screen({-125, 95});
    text->OnPointerClick(outside);
    EXPECT_TRUE(clicks.empty());
}

} // namespace
} // namespace Zarn::testing
