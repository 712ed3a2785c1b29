/*
 * Tests a shared manager that cuts names to a width and works out the size a message needs. SetUp
 * creates it through Init and fetches it through Inst before each test. The plain measuring calls
 * take no font size, so the tests make them right after the call whose result they check.
 */
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/text/text_interception_mgr.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zarn::testing {
namespace {

class TextInterceptionMgrTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        TextInterceptionMgr::Init(false);
        mgr = TextInterceptionMgr::Inst();
        ASSERT_NE(mgr, nullptr);
    }
    TextInterceptionMgr* mgr = nullptr;
};

TEST_F(TextInterceptionMgrTest, NamesAreCutToTheirWidthWithAnEllipsis) {
    // A second Init must not create another manager, so exactly one is found in the scene.
    TextInterceptionMgr::Init(false);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TextInterceptionMgr>().size(), 1u);

    EXPECT_EQ(mgr->InterceptionText("Ace", 200.0f, 28, TextTyp::Normal), "Ace");
    const std::string cut = mgr->InterceptionText("Commander Evangeline Thunderbolt", 200.0f, 28, TextTyp::Normal);
    ASSERT_TRUE(cut.ends_with("..."));
    // Shorter than the whole name plus dots, so characters were really removed before the dots
    // were added.
    EXPECT_LT(cut.size(), std::string("Commander Evangeline Thunderbolt...").size());
    EXPECT_LE(mgr->GetPreferredWidth(cut, -1), 200.0f);
    // Too narrow for one character leaves only the dots.
    EXPECT_EQ(mgr->InterceptionText("Wolf", 5.0f, 28, TextTyp::Medium), "...");
}

TEST_F(TextInterceptionMgrTest, RowSizesAreTheMeasuredSizePlusTwo) {
    const std::string message = "A message long enough to take two lines at this width, or more";
    const engine::Vector2 size = mgr->GetTextPreferredRectSize(message, 300, 28, TextTyp::Normal, 1.0f);
    // The message fills the 300 limit, and the added 2 makes 302.
    EXPECT_EQ(size.x, 302.0f);
    EXPECT_NEAR(size.y, mgr->GetPreferredHeight(message, 300, 0) + 2, 0.01f);
    EXPECT_GT(size.y, 2 * 28.0f);
    // A short text keeps its own width, not the limit.
    const engine::Vector2 shortSize = mgr->GetTextPreferredRectSize2("Hi", 300, 28, TextTyp::Normal, 1.0f);
    EXPECT_NEAR(shortSize.x, mgr->GetPreferredWidth("Hi", 0) + 2, 0.01f);
    EXPECT_LT(shortSize.x, 100.0f);
    // The link kind measures the text it lays out, codes as squares.
    const engine::Vector2 link = mgr->GetLinkTextPreferredRectSize("/01E/02E", 600, 28, 1.0f);
    // Each code is laid out as a square about 50 wide at this size, so two and the added 2 come to
    // 102.
    EXPECT_NEAR(link.x, 2 * 50 + 2, 1.0f);
}

} // namespace
} // namespace Zarn::testing
