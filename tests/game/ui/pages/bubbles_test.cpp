#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_input_module.h"
#include "engine/ui/rect_transform.h"
#include "game/teams/create/team_refusal_tip.h"
#include "game/ui/pages/abstract_bubble.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/bubble_unit.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/rule_tips.h"
#include "game/ui/pages/tips_mgr.h"
#include "support/shipped_bundles.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace ZarnGUI::testing {
namespace {

using engine::Vector2;

TEST(BubblePlacement, AutoOpensTowardTheCentreAndGoesVerticalOnTheDiagonal) {
    const struct {
        Vector2 at;
        BubbleDirection side;
    } cases[] = {
        {{300, 100}, BubbleDirection::Left},    {{100, 300}, BubbleDirection::Bottom},
        {{-200, 200}, BubbleDirection::Bottom}, {{-300, -100}, BubbleDirection::Right},
        {{0, 0}, BubbleDirection::Top},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BubbleManager::DirectionOfPoint(c.at), c.side) << c.at.x << "," << c.at.y;
}

TEST(BubblePlacement, VerticalOpensBelowAnUpperRowAndAboveALowerOneWhateverItsSide) {
    EXPECT_EQ(BubbleManager::VerticalSideOfPoint({800, 300}), BubbleDirection::Bottom);
    EXPECT_EQ(BubbleManager::VerticalSideOfPoint({-800, 10}), BubbleDirection::Bottom);
    EXPECT_EQ(BubbleManager::VerticalSideOfPoint({800, -300}), BubbleDirection::Top);
    EXPECT_EQ(BubbleManager::VerticalSideOfPoint({0, 0}), BubbleDirection::Top);
}

TEST(BubblePlacement, ABodyMayStickOutTenUnitsBeforeItIsMovedBackOntoTheEdge) {
    BubbleManager::bubbleParentRectSize = {1920, 1080};
    // The layer's edge is 960 units right of its centre. A body 200 wide, its pivot on its left,
    // that ends 5 units past the edge stays; one that ends 30 past comes back by 30.
    const Vector2 pivot{0, 0.5f};
    EXPECT_EQ(BubbleManager::CalcBodyAdjustScreenOffset({0, 0}, {765, 0}, {200, 100}, pivot).x, 0.0f);
    EXPECT_EQ(BubbleManager::CalcBodyAdjustScreenOffset({0, 0}, {790, 0}, {200, 100}, pivot).x, -30.0f);
    // On the near side the check is against the left edge: a body reaching 30 past it comes back.
    EXPECT_EQ(BubbleManager::CalcBodyAdjustScreenOffset({0, 0}, {-1000, 0}, {200, 100}, pivot).x, 40.0f);
    EXPECT_EQ(BubbleManager::CalcBodyAdjustScreenOffset({0, 0}, {-965, 0}, {200, 100}, pivot).x, 0.0f);
}

TEST(BubblePlacement, AnUnlockBubbleStandsWhereItHidesNoOtherControl) {
    // A button 100 wide in a screen 1000 by 600, a body 300 by 100 that opens 20 from its edge,
    // its arrow kept 40 from the body's ends.
    const BubbleBox screen{0, 1000, 0, 600};
    const BubbleBox button{450, 550, 250, 350};
    const std::vector<Vector2> sizes{{300, 100}, {210, 140}};
    const BubbleBox above{450, 550, 380, 460}, below{450, 550, 140, 220};
    const BubbleBox left{300, 420, 250, 350}, aboveLeft{300, 420, 380, 460};
    const struct {
        const char* what;
        BubbleBox element;
        std::vector<BubbleBox> others;
        BubbleDirection side;
        float slide;
        std::size_t size;
    } cases[] = {
        {"nothing near: above, as asked", button, {}, BubbleDirection::Top, 0, 0},
        {"a control above: slides clear of it along the top",
         button,
         {{560, 600, 380, 460}},
         BubbleDirection::Top,
         -96,
         0},
        {"the top taken across: below", button, {above, {300, 700, 380, 460}}, BubbleDirection::Bottom, 0, 0},
        {"above and below taken: beside, to the left", button, {above, below}, BubbleDirection::Left, 0, 0},
        {"only the right is free", button, {above, below, left, aboveLeft}, BubbleDirection::Right, 0, 0},
        {"at the top edge the body cannot stand above", {450, 550, 480, 580}, {}, BubbleDirection::Bottom, 0, 0},
        {"a corner button: slides back inside the screen", {900, 1000, 250, 350}, {}, BubbleDirection::Top, -104, 0},
        {"a gap too small for the wide body takes the narrow one",
         button,
         {{100, 380, 370, 600}, {620, 900, 370, 600}, {100, 900, 0, 240}, {320, 440, 200, 360}, {560, 680, 200, 360}},
         BubbleDirection::Top,
         0,
         1},
    };
    for (const auto& c : cases) {
        const BubbleSpot spot = ChooseBubbleSpot(c.element, sizes, 20, 40, BubbleDirection::Top, screen, c.others);
        EXPECT_EQ(spot.side, c.side) << c.what;
        EXPECT_FLOAT_EQ(spot.slide, c.slide) << c.what;
        EXPECT_EQ(spot.size, c.size) << c.what;
        EXPECT_EQ(spot.hidden, 0.0f) << c.what;
    }
}

TEST(BubblePlacement, WithNoClearSpotTheBubbleHidesTheLeastOfItsNeighbours) {
    const BubbleBox screen{0, 1000, 0, 600};
    const BubbleBox button{450, 550, 250, 350};
    // Every side is taken: above by a wide panel, of which the body hides a small share, below
    // by a small button it would hide whole, and beside by controls it would half hide.
    const std::vector<BubbleBox> others{
        {0, 1000, 370, 600}, {450, 550, 140, 220}, {300, 440, 200, 360}, {560, 700, 200, 360}};
    const BubbleSpot spot = ChooseBubbleSpot(button, {{300, 100}}, 20, 40, BubbleDirection::Bottom, screen, others);
    EXPECT_EQ(spot.side, BubbleDirection::Top);
    EXPECT_NEAR(spot.hidden, 300.0f * 100.0f / (1000.0f * 230.0f), 1e-4f);
}

TEST(BubblePlacement, ANewPivotKeepsTheRectangleInPlace) {
    const Vector2 moved = PageHepler::CalcNewAnchorPos({100, 50}, {0, 0}, {0.5f, 0.5f}, {10, 10});
    EXPECT_EQ(moved.x, 60.0f);
    EXPECT_EQ(moved.y, 35.0f);
}

TEST(PageHepler, AliasTypesAddTheirFlags) {
    EXPECT_EQ(PageHepler::GetAliasType(false, false), 0);
    EXPECT_EQ(PageHepler::GetAliasType(true, false), 1);
    EXPECT_EQ(PageHepler::GetAliasType(false, true), 2);
    EXPECT_EQ(PageHepler::GetAliasType(true, true), 3);
}

TEST(TipsMgr, CallersColoursMapToTheInterfaceColours) {
    EXPECT_EQ(TipsMgr::MapColor(engine::Color::Clear()), engine::Color::White());
    const engine::Color red = TipsMgr::MapColor(engine::Color::Red());
    EXPECT_EQ(std::lround(red.r * 255), 250);
    EXPECT_EQ(std::lround(red.g * 255), 90);
    EXPECT_EQ(std::lround(red.b * 255), 50);
    EXPECT_EQ(TipsMgr::MapColor(engine::Color::Green()), engine::Color::Green());
}

TEST(TipsMgr, ATipRisesPastEveryFrameBorderThatWouldRunThroughIt) {
    // The tip's path runs from 8 to 88 (its top at the end of the rise), 8 clear of an edge.
    const struct {
        std::vector<float> edges;
        float lift;
    } cases[] = {
        {{}, 0.0f},
        {{-40.0f, 300.0f}, 0.0f},  // frames ending below the screen and high above the path
        {{45.0f}, 45.0f},          // a page's frame whose bottom edge crosses the tip
        {{300.0f, 45.0f}, 45.0f},  // the same under a question whose frame is high above
        {{45.0f, 100.0f}, 100.0f}, // lifted over one edge, the tip meets the next
        {{45.0f, 200.0f}, 45.0f},  // and stops short of an edge beyond its lifted path
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TextTipData::LiftPastEdges(c.edges, 8.0f, 88.0f, 8.0f), c.lift) << c.edges.size();
}

TEST(TipsMgr, ATipStandsWhereItCoversNothing) {
    // A tip 400 by 64 rising from 8 to 24 in a room 1920 by 1080, kept 8 clear.
    using Keep = TextTipData::Keep;
    const Keep bar{0.0f, 0.0f, 1920.0f, 140.0f};
    const Keep header{0.0f, 960.0f, 1920.0f, 1080.0f};
    const struct {
        std::vector<Keep> keep;
        std::optional<engine::Vector2> spot;
        const char* why;
    } cases[] = {
        {{}, engine::Vector2{0.0f, 0.0f}, "nothing on screen: the bottom's middle"},
        {{{0.0f, 200.0f, 1920.0f, 1080.0f}}, engine::Vector2{0.0f, 0.0f}, "a page above the bottom edge"},
        {{{600.0f, 24.0f, 1320.0f, 120.0f}},
         engine::Vector2{600.0f, 0.0f},
         "a button row at the bottom's middle, even dimmed: beside it"},
        {{bar}, engine::Vector2{0.0f, 144.0f}, "buttons all along the bottom: just above them"},
        {{{0.0f, 0.0f, 1920.0f, 400.0f}, header}, engine::Vector2{0.0f, 864.0f}, "the bottom full: under the header"},
        {{{0.0f, 0.0f, 1920.0f, 400.0f}, {0.0f, 560.0f, 1920.0f, 1080.0f}},
         engine::Vector2{0.0f, 400.0f},
         "both full: in the free band between"},
        {{{0.0f, 0.0f, 1920.0f, 1080.0f}}, std::nullopt, "no free place"},
    };
    for (const auto& c : cases) {
        const auto spot = TextTipData::FreeSpot(c.keep, 1920.0f, 1080.0f, 400.0f, 64.0f, 8.0f, 24.0f, 8.0f);
        ASSERT_EQ(spot.has_value(), c.spot.has_value()) << c.why;
        if (spot) {
            EXPECT_FLOAT_EQ(spot->x, c.spot->x) << c.why;
            EXPECT_FLOAT_EQ(spot->y, c.spot->y) << c.why;
        }
    }
    EXPECT_FALSE(TextTipData::FreeSpot({}, 1920.0f, 1080.0f, 1930.0f, 64.0f, 8.0f, 24.0f, 8.0f))
        << "wider than the room";
}

TEST(TipsMgr, ATipStandsAboveTheTopDialogWhereItFits) {
    // A 64-unit tip starting at 8, in a room 1080 tall, kept 8 clear.
    const struct {
        float lift, frameBottom, frameTop, expected;
        const char* why;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, "no dialog on top"},
        {0.0f, 200.0f, 880.0f, 880.0f, "under the dialog, on the covered page: goes above it"},
        {210.0f, 200.0f, 880.0f, 880.0f, "lifted into the dialog onto its buttons: goes above it"},
        {210.0f, 200.0f, 1000.0f, 1000.0f, "a dialog reaching near the top still leaves room"},
        {210.0f, 200.0f, 1010.0f, 210.0f, "too tall to stand over: stays inside"},
        {0.0f, 200.0f, 1010.0f, 0.0f, "or below"},
        {900.0f, 200.0f, 880.0f, 900.0f, "already above"},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TextTipData::OverTopFrame(c.lift, 8.0f, 64.0f, c.frameBottom, c.frameTop, 1080.0f, 8.0f),
                        c.expected)
            << c.why;
}

class TipTest : public PageTest {
protected:
    TextTipData& NewTip() {
        engine::GameObject& object = engine::GameObject::Create("Tip");
        TextTipData& tip = object.AddComponent<TextTipData>();
        tip.alphaHold = 5.0f;
        tip.alphaDuration = 1.0f;
        return tip;
    }
    static bool Showing(const TextTipData& tip) { return tip.sequence && !tip.sequence->IsComplete(); }
    // The player's next tap, as the input module counts it.
    void Tap() {
        engine::GameObject& object = engine::GameObject::Create("Input");
        engine::PointerInputModule& input = object.AddComponent<engine::PointerInputModule>();
        input.InjectPointerDown(0, {0, 0});
        input.InjectPointerUp(0, {0, 0});
        input.Process();
    }
};

TEST_F(TipTest, ATipGoesWithThePageItSpokeOfAndStaysForTheOfferThatCameWithIt) {
    PageMgr::ShowBasePage("Hangar");
    PageMgr::ShowPopPage("A");
    Frame();
    TextTipData& tip = NewTip();

    // A refusal and the offer the game opens with it at once: the tip stays over both.
    tip.Restart("Not enough gold", engine::Color::White());
    PageMgr::ShowPopPage("B");
    Frames(3);
    EXPECT_TRUE(Showing(tip));
    // Once settled, the page it came over closing takes it along.
    Frames(20);
    PageMgr::Hide("B", false);
    Frames(2);
    EXPECT_FALSE(Showing(tip));

    // A page the player opens with the next tap is a new step, however quick the tap.
    tip.Restart("You got Engine parts I", engine::Color::White());
    Frame();
    Tap();
    PageMgr::ShowPopPage("C");
    Frames(2);
    EXPECT_FALSE(Showing(tip));

    // A buy page that closes on its answer hands the tip to the page beneath.
    tip.Restart("Bought!", engine::Color::White());
    PageMgr::Hide("C", false);
    Frames(20);
    EXPECT_TRUE(Showing(tip));
}

/// The shared tip line, made from its shipped template under the tips' parent.
class TipLineTest : public TipTest {
protected:
    void SetUp() override {
        TipTest::SetUp();
        testing_support::ShippedBundles::Open({"ui/prefabs.ab"}, [this] { Frame(); });
        engine::GameObject::Create("TipsParent", &PageMgr::UIParent()->GetTransform());
    }
    void TearDown() override {
        testing_support::ShippedBundles::Close([this] { Frame(); });
        TipTest::TearDown();
    }
    static float Seen(TextTipData& tip) { return tip.canvasGroup ? tip.canvasGroup->GetAlpha() : -1.0f; }
};

TEST_F(TipLineTest, ALineNothingWasSaidOnOrWhoseTipWentShowsNoPlate) {
    PageMgr::ShowBasePage("Hangar");
    PageMgr::ShowPopPage("A");
    Frame();
    // Pages that end their own refusals as they close ask after the line before any tip was given.
    TipsMgr::Inst()->Withdraw("TeamNameIsNull");
    WithdrawTeamRefusal();
    Frames(3);
    TextTipData* tip = TipsMgr::Inst()->TipData();
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(Seen(*tip), 0.0f);

    // A tip given is seen; withdrawn, or gone with the page it came over, its plate goes too.
    tip->Restart(Zarn::LanguageManager::GetValue("TeamNameIsNull"), engine::Color::White());
    Frame();
    EXPECT_FLOAT_EQ(Seen(*tip), 1.0f);
    TipsMgr::Inst()->Withdraw("TeamNameIsNull");
    Frame();
    EXPECT_FLOAT_EQ(Seen(*tip), 0.0f);

    tip->Restart("Saved", engine::Color::White());
    Frames(20);
    PageMgr::Hide("A", false);
    Frames(3);
    EXPECT_FALSE(Showing(*tip));
    EXPECT_FLOAT_EQ(Seen(*tip), 0.0f);
}

class BubbleTouchTest : public PageTest {};

TEST_F(BubbleTouchTest, ATouchInsideTheBodyCountsAtTheCanvasScale) {
    sources["Hint"] = R"(<Object name="Hint"><RectTransform/><RootModelView/>
        <PrototypeBubble bodyRect="Body" NotBlockHideOnClickSelf="true"/>
        <Object name="Body"><RectTransform _sizeDelta="200,100" _pivot="0,0"/></Object></Object>)";
    auto* bubble = dynamic_cast<AbstractBubble*>(PageMgr::ShowBubblePage("Hint"));
    ASSERT_NE(bubble, nullptr);
    bubble->bodyRect->GetTransform().SetPosition({100, 100, 0});
    // At half scale the body covers 100 × 50 pixels from its corner: a point 150 pixels right of
    // it lies outside, though it is inside the unscaled size.
    BubbleManager::Inst()->pixelPerUnit = 0.5f;
    EXPECT_TRUE(bubble->BlockHideOnClickSelf({190, 140}, nullptr));
    EXPECT_FALSE(bubble->BlockHideOnClickSelf({250, 120}, nullptr));
    BubbleManager::Inst()->pixelPerUnit = 2.0f;
    EXPECT_TRUE(bubble->BlockHideOnClickSelf({450, 280}, nullptr));
    bubble->NotBlockHideOnClickSelf = false;
    EXPECT_FALSE(bubble->BlockHideOnClickSelf({150, 120}, nullptr));
}

// The window turned from 16:9 to 4:3 under an open bubble: the layer is read again, and a body
// the wide layer held is brought back inside the narrower one's left edge.
TEST_F(BubbleTouchTest, ABodyIsKeptInsideTheLayerOnceTheWindowTurnsSquarer) {
    engine::RectTransform& layer = engine::RectTransform::Create("Layer");
    layer.SetSizeDelta({1920, 1080});
    BubbleManager* bubbles = BubbleManager::Inst();
    bubbles->BubbleParentRect = engine::Ref<engine::RectTransform>(layer);
    bubbles->MeasureLayer();
    const Vector2 pivot{0, 0.5f};
    EXPECT_EQ(BubbleManager::CalcBodyAdjustScreenOffset({0, 0}, {-900, 0}, {200, 100}, pivot).x, 0.0f);

    layer.SetSizeDelta({1440, 1080});
    EXPECT_TRUE(bubbles->MeasureLayer());
    EXPECT_FALSE(bubbles->MeasureLayer()) << "unchanged since it was read";
    EXPECT_EQ(BubbleManager::CalcBodyAdjustScreenOffset({0, 0}, {-900, 0}, {200, 100}, pivot).x, 180.0f);
}

TEST_F(BubbleTouchTest, RemoveMoreoutItemKeepsTheFirstItems) {
    Zarn::Collection<RuleTips> five;
    for (int i = 0; i < 5; ++i)
        five.Add(std::make_shared<RuleTips>());
    const auto first = five.GetItem(0);
    PageHepler::RemoveMoreoutItem(2, &five);
    EXPECT_EQ(five.Items().size(), 2u);
    EXPECT_EQ(five.GetItem(0), first);
    PageHepler::RemoveMoreoutItem(5, &five);
    EXPECT_EQ(five.Items().size(), 2u);
}

} // namespace
} // namespace ZarnGUI::testing
