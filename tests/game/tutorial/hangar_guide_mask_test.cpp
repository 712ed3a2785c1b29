#include "engine/device/paths.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/vertex_helper.h"
#include "game/core/time/invoker.h"
#include "game/data/assets/loader.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/hangar/pop_page_hot_area_mask.h"
#include "game/tutorial/hangar/tutorial_area_mask.h"
#include "game/tutorial/hangar/tutorial_click_item.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/pages/page_mgr.h"

#include "support/shipped_bundles.h"
#include "support/temp_folder.h"
#include "tests/engine/ui/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::Vector2;
using ZarnGUI::PageMgr;
using ZarnGUI::PopPage_HotAreaMask;

/// Every hangar stage complete, so the guide's own automatic start leaves the test's steps alone.
constexpr const char* kAllStagesDone =
    R"({"LearnFight":1,"ChangeName":1,"GetFirstReward":1,"EnterBattlefield":1,"OpenChest":1,"RefitPlane":1,
    "UpgradeTech":1,"SwitchPlane":1,"PilotAcademy":1,"SwitchWeapon":1,"PilotAcademyTip":1,"ShowPlaneChar":1,
    "MapRefresh":1,"OpenChestByKey":1,"LevelChallenge":1,"PrototypeEquip":1,"TeamUnlock":1,"FriendUnlock":1,
    "Laboratory":1,"VS_4":1,"GroupUnlock":1,"TerritoryUnlock":1,"BpProp":1,"SznManUnlock":1})";

/// A counting button on the canvas.
struct Tapped {
    engine::RectTransform* rect = nullptr;
    int taps = 0;
};

/// The guide's real templates (mask page, finger, guide) over a canvas that takes real taps. The
/// canvas is the UI root, with the page roots under it, and the main page's next-plane button
/// sits where the guide's target table looks for it.
class HangarGuideMaskTest : public engine::testing::ControlsTest {
protected:
    static constexpr Vector2 kTargetAt{600, -300};
    static constexpr Vector2 kTargetSize{200, 120};
    static constexpr Vector2 kOtherAt{-600, 300};

    void SetUp() override {
        ControlsTest::SetUp();
        testing_support::ShippedBundles::Open({"ui/prefabs.ab"}, [this] { Frame(0.0); });
        ProfileMgr::UnloadAll();
        ProfileMgr::Get<TutorialProfile>()->LoadProfile(std::string(kAllStagesDone));
        engine::RectTransform& root = canvas->GetRectTransform();
        for (const char* name : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"}) {
            engine::RectTransform& layer = Child(root, name, {0, 0}, {0, 0});
            layer.SetAnchors({0, 0}, {1, 1});
        }
        PageMgr::SetUIParent(&root.GetTransform());
        PageMgr::PageLoader = &Loader::UITemplateLoader;
        engine::RectTransform* base =
            root.GetTransform().Find("BaseParent")->GetGameObject().GetComponent<engine::RectTransform>();
        engine::RectTransform& mainPage = Child(*base, "MainPage", {0, 0}, {0, 0});
        mainPage.SetAnchors({0, 0}, {1, 1});
        next = MakeButton(mainPage, "Btn_NextPlane", kTargetAt);
        other = MakeButton(mainPage, "Other", kOtherAt);
    }
    void TearDown() override {
        Invoker::Clear();
        PageMgr::PageLoader = nullptr;
        PageMgr::SetUIParent(nullptr);
        ProfileMgr::UnloadAll();
        testing_support::ShippedBundles::Close([this] { Frame(); });
        ControlsTest::TearDown();
    }

    Tapped* MakeButton(engine::RectTransform& parent, const char* name, Vector2 at) {
        auto tapped = std::make_unique<Tapped>();
        tapped->rect = &Box(name, at, kTargetSize, &parent);
        auto& button = tapped->rect->GetGameObject().AddComponent<engine::Button>();
        Tapped* counter = tapped.get();
        button.OnClick().Add([counter] { ++counter->taps; });
        _buttons.push_back(std::move(tapped));
        return counter;
    }

    HangarGuider& Guide() {
        HangarGuider* guide = HangarGuider::Inst();
        EXPECT_NE(guide, nullptr);
        return *guide;
    }
    static PopPage_HotAreaMask* Mask() {
        return dynamic_cast<PopPage_HotAreaMask*>(PageMgr::GetExistedPage(PopPage_HotAreaMask::kPageName));
    }
    static bool MaskUp() { return PageMgr::IsPageActive(PopPage_HotAreaMask::kPageName); }
    /// The rectangle's lower-left and upper-right corners in the world.
    static std::pair<Vector2, Vector2> WorldBox(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return std::pair{Vector2{corners[0].x, corners[0].y}, Vector2{corners[2].x, corners[2].y}};
    }
    /// The skip button, once the next-plane step's hole has opened over its control.
    engine::RectTransform* SkipBesideTheHole() {
        Guide().EnterStep(TutorialStep::SwitchPlane_02);
        Seconds(HangarGuider::PopPageWaitTm + PopPage_HotAreaMask::kHoleDelay + 0.2);
        EXPECT_EQ(Mask()->Target(), next->rect);
        engine::GameObject* skip = Guide().skipGo.Get();
        EXPECT_TRUE(skip != nullptr && skip->IsActiveInHierarchy()) << "the stage may be skipped";
        return skip != nullptr ? &engine::RectTransform::Of(*skip) : nullptr;
    }
    /// With the lit control at `at`, the skip button lies inside the tip's plate, under the line
    /// saying what to tap, clear of the lit control and on the screen, and takes no tap from it.
    void ExpectSkipOnTheTip(Vector2 at) {
        engine::RectTransform::Of(next->rect->GetGameObject()).SetAnchoredPosition(at);
        engine::RectTransform* skip = SkipBesideTheHole();
        ASSERT_NE(skip, nullptr);
        Seconds(HangarGuider::NormalWaitTm * 2);
        const Tutorial_ClickItem* finger = Guide().UICtrl().ExistingClickGuiderPage();
        ASSERT_TRUE(finger != nullptr && finger->caption.Get() != nullptr && finger->captionText.Get() != nullptr);
        const auto [plateLow, plateHigh] = WorldBox(*finger->caption.Get());
        const auto [lineLow, lineHigh] =
            WorldBox(engine::RectTransform::Of(finger->captionText.Get()->GetGameObject()));
        const auto [low, high] = WorldBox(*skip);
        EXPECT_TRUE(low.x >= plateLow.x && high.x <= plateHigh.x && low.y >= plateLow.y && high.y <= plateHigh.y)
            << "the button lies on the tip's plate";
        EXPECT_LE(high.y, lineLow.y + 0.5f) << "under its line";
        const auto [litLow, litHigh] = WorldBox(*next->rect);
        EXPECT_TRUE(high.x <= litLow.x || litHigh.x <= low.x || high.y <= litLow.y || litHigh.y <= low.y)
            << "clear of the lit control";
        const auto [screenLow, screenHigh] = WorldBox(canvas->GetRectTransform());
        EXPECT_TRUE(low.x >= screenLow.x && high.x <= screenHigh.x && low.y >= screenLow.y && high.y <= screenHigh.y)
            << "and on the screen";
        Tap(at);
        EXPECT_EQ(next->taps, 1) << "the control takes its tap";
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.05)
            Frame(0.05);
    }

    Tapped* next = nullptr;
    Tapped* other = nullptr;

private:
    std::vector<std::unique_ptr<Tapped>> _buttons;
    testing_support::TempFolder _data;
    testing_support::ScopedEnv _dataEnv{engine::Paths::kDataDirVariable, _data.Path().string()};
};

TEST_F(HangarGuideMaskTest, OnlyATapInsideTheHoleReachesItsControlAndMovesTheGuideOn) {
    Guide().EnterStep(TutorialStep::SwitchPlane_02);
    Frame();
    ASSERT_TRUE(MaskUp());
    Tap(kTargetAt);
    Tap(kOtherAt);
    EXPECT_EQ(next->taps + other->taps, 0) << "before the hole opens the mask takes every touch";
    EXPECT_EQ(Mask()->areaMask->size, Vector2(0, 0)) << "and shows no hole where no control is yet";

    Seconds(HangarGuider::PopPageWaitTm + PopPage_HotAreaMask::kHoleDelay + 0.2);
    ASSERT_TRUE(MaskUp());
    ASSERT_EQ(Mask()->Target(), next->rect);
    const TutorialAreaMask& mask = *Mask()->areaMask;
    EXPECT_NEAR(mask.size.x, kTargetSize.x, 1.0f);
    EXPECT_NEAR(mask.size.y, kTargetSize.y, 1.0f);

    Tap(kOtherAt);
    Tap(kTargetAt + Vector2{kTargetSize.x / 2 + 20, 0});
    EXPECT_EQ(other->taps, 0) << "outside the hole";
    EXPECT_EQ(next->taps, 0) << "just beside the hole";
    EXPECT_EQ(Guide().Step(), TutorialStep::SwitchPlane_02);

    Tap(kTargetAt + Vector2{kTargetSize.x / 2 - 10, kTargetSize.y / 2 - 10});
    EXPECT_EQ(next->taps, 1) << "the control's own action runs";
    EXPECT_EQ(Guide().Step(), TutorialStep::SwitchPlane_03) << "and the finger's listener after it";
    EXPECT_EQ(next->rect->GetGameObject().GetComponent<engine::Button>()->OnClick().Count(), 1u)
        << "the finger let go of the button";
}

TEST_F(HangarGuideMaskTest, TheSkipButtonRidesOnTheTipUnderItsLine) {
    ExpectSkipOnTheTip(kTargetAt);
}

TEST_F(HangarGuideMaskTest, TheSkipButtonLeavesTheCornerToALitControlThereAndStaysOnTheTip) {
    ExpectSkipOnTheTip({-800, -440});
}

TEST_F(HangarGuideMaskTest, AStepWhoseControlIsMissingLeavesNoMaskThatTakesEveryTouch) {
    engine::Object::DestroyImmediate(&next->rect->GetGameObject());
    next = nullptr;
    Guide().EnterStep(TutorialStep::SwitchPlane_02);
    Frame();
    ASSERT_TRUE(MaskUp());
    Seconds(HangarGuider::PopPageWaitTm + 0.3);
    EXPECT_FALSE(MaskUp()) << "no finger, no hole: the mask gives way";
    EXPECT_EQ(Guide().Step(), TutorialStep::SwitchPlane_02) << "the step waits";
    Tap(kOtherAt);
    EXPECT_EQ(other->taps, 1);
}

TEST_F(HangarGuideMaskTest, AControlThatGoesUnderTheHoleTakesTheMaskWithIt) {
    Guide().EnterStep(TutorialStep::SwitchPlane_02);
    Seconds(HangarGuider::PopPageWaitTm + PopPage_HotAreaMask::kHoleDelay + 0.2);
    ASSERT_EQ(Mask()->Target(), next->rect);
    engine::Object::DestroyImmediate(&next->rect->GetGameObject());
    Seconds(PopPage_HotAreaMask::kFollowInterval * 2);
    EXPECT_FALSE(MaskUp());
    Tap(kOtherAt);
    EXPECT_EQ(other->taps, 1);
}

TEST_F(HangarGuideMaskTest, AGuideStoppedDuringTheTechnologyDialogStaysStopped) {
    Guide().EnterStep(TutorialStep::UpgradeTech_01);
    Seconds(1.0);
    ASSERT_TRUE(PageMgr::IsPageActive("StoryDialog_View")) << "the technology dialog is up";
    TutorialMgr::StopWork(true);
    Seconds(1.0);
    EXPECT_FALSE(PageMgr::IsPageActive("StoryDialog_View"));
    EXPECT_EQ(Guide().Step(), TutorialStep::None) << "the dialog's end does not move a stopped guide on";
    EXPECT_FALSE(MaskUp());
}

/// The mask with its mesh open to the test.
struct OpenMask : TutorialAreaMask {
    using TutorialAreaMask::OnPopulateMesh;
};

bool Covered(const engine::VertexHelper& vh, Vector2 point) {
    const auto& v = vh.Vertices();
    const auto& index = vh.Indices();
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        const Vector2 a{v[index[i]].position.x, v[index[i]].position.y};
        const Vector2 b{v[index[i + 1]].position.x, v[index[i + 1]].position.y};
        const Vector2 c{v[index[i + 2]].position.x, v[index[i + 2]].position.y};
        const auto side = [](Vector2 p, Vector2 q, Vector2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive))
            return true;
    }
    return false;
}

class TutorialAreaMaskMesh : public engine::testing::UITest {};

TEST_F(TutorialAreaMaskMesh, FourBandsCoverEverythingButTheHole) {
    engine::GameObject& object = engine::GameObject::Create("Mask");
    engine::RectTransform::Of(object).SetSizeDelta({1000, 600});
    OpenMask& mask = object.AddComponent<OpenMask>();
    mask.centerPos = {100, -50};
    mask.size = {200, 100};
    engine::VertexHelper vh;
    mask.OnPopulateMesh(vh);
    EXPECT_EQ(vh.CurrentVertCount(), TutorialAreaMask::kVertexCount);
    EXPECT_EQ(vh.CurrentIndexCount(), TutorialAreaMask::kTriangleCount * 3);
    const struct {
        Vector2 point;
        bool covered;
    } cases[] = {
        {{100, -50}, false}, {{195, -5}, false},  {{5, -95}, false},  // in the hole
        {{-400, 250}, true}, {{450, -250}, true}, {{100, 200}, true}, // the bands
        {{100, -250}, true}, {{-100, -50}, true}, {{300, -50}, true}, // beside the hole
    };
    for (const auto& c : cases)
        EXPECT_EQ(Covered(vh, c.point), c.covered) << c.point.x << "," << c.point.y;
    engine::Object::DestroyImmediate(&object);
}

} // namespace
TEST(TutorialClickItemApproach, TheHandLiesOutsideItsControlAndOnTheScreen) {
    const engine::Rect screen{-640, -360, 1280, 720};
    struct Case {
        const char* where;
        Vector2 centre, half;
        float angle;
    };
    const Case cases[] = {
        {"a tab high on the screen, from below", {-300, 250}, {60, 25}, 90},
        {"a button low and right, from the right", {226, -163}, {106, 32}, 180},
        {"a card low and left, from the left", {-363, 70 - 100}, {85, 145}, 0},
        {"a button at the right edge, from the left", {500, -100}, {50, 40}, 0},
        {"a button at the left edge, from the right", {-580, -100}, {50, 40}, 180},
        {"a button high at the right edge, from below", {460, 245}, {53, 37}, 90},
        {"a tall control at the left edge with no room below it", {-560, 50}, {50, 330}, 180},
    };
    for (const Case& c : cases) {
        const auto way = Tutorial_ClickItem::ChooseApproach(screen, c.centre, c.half);
        EXPECT_EQ(way.angle, c.angle) << c.where;
        // The tip rests inside the control, by its edge.
        EXPECT_LE(std::abs(way.tip.x), c.half.x) << c.where;
        EXPECT_LE(std::abs(way.tip.y), c.half.y) << c.where;
        const float inset = Tutorial_ClickItem::kTipInset;
        EXPECT_TRUE(std::abs(way.tip.x) >= c.half.x - inset - 1 || std::abs(way.tip.y) >= c.half.y - inset - 1)
            << c.where;
        // The hand reaches away from the control and stays on the screen.
        const float rad = way.angle * 3.14159265f / 180.0f;
        const Vector2 back{c.centre.x + way.tip.x - std::cos(rad) * Tutorial_ClickItem::kHandReach,
                           c.centre.y + way.tip.y - std::sin(rad) * Tutorial_ClickItem::kHandReach};
        EXPECT_TRUE(screen.Contains(back)) << c.where;
        EXPECT_FALSE(std::abs(back.x - c.centre.x) < c.half.x && std::abs(back.y - c.centre.y) < c.half.y) << c.where;
    }
}

} // namespace Zarn

namespace Zarn {

// The caption stands beside its control where it covers no other words of the page, the hand or
// the screen's edge: a label just above a button pushes it below, labels above and below push it
// beside, and with nothing in the way it stays above.
TEST(TutorialClickItemCaption, StandsClearOfThePagesWordsAndTheHand) {
    const engine::Rect screen{-640, -360, 1280, 720};
    const Vector2 size{300, 64};
    const engine::Rect noHand{-640, -360, 1, 1};
    struct Case {
        const char* where;
        Vector2 centre, half;
        engine::Rect hand;
        std::vector<engine::Rect> words;
        const char* side; // "above", "below", "right" or "left"
    };
    const engine::Rect heading{-200, 40, 400, 40}; // right above a button at (0, 0)
    const engine::Rect value{-200, -90, 400, 40};  // right below it
    const Case cases[] = {
        {"nothing in the way", {0, 0}, {100, 40}, noHand, {}, "above"},
        {"a heading above the button", {0, 0}, {100, 40}, noHand, {heading}, "below"},
        {"a heading above and a value below", {0, 0}, {100, 40}, noHand, {heading, value}, "right"},
        {"words all round but on the left", {0, 0}, {100, 40}, noHand, {heading, value, {120, -30, 300, 60}}, "left"},
        {"the screen's top, and the hand below", {0, 300}, {100, 40}, {-80, 100, 160, 160}, {}, "right"},
        {"a button at the right edge under a heading", {560, 0}, {60, 40}, noHand, {{400, 40, 240, 40}}, "below"},
        {"a button with its hand on the left, a hint above and a price right",
         {0, 0},
         {85, 44},
         {-195, -80, 160, 160},
         {{-200, 60, 400, 40}, {120, -30, 300, 60}},
         "below"},
    };
    for (const Case& c : cases) {
        const Vector2 at = Tutorial_ClickItem::ChooseCaptionSpot(screen, c.centre, c.half, size, c.hand, c.words);
        const engine::Rect box{c.centre.x + at.x - size.x / 2, c.centre.y + at.y - size.y / 2, size.x, size.y};
        const char* side = at.y >= c.half.y ? "above" : at.y <= -c.half.y ? "below" : at.x > 0 ? "right" : "left";
        EXPECT_STREQ(side, c.side) << c.where;
        EXPECT_TRUE(box.XMin() >= screen.XMin() && box.XMax() <= screen.XMax() && box.YMin() >= screen.YMin() &&
                    box.YMax() <= screen.YMax())
            << c.where;
        const engine::Rect control{c.centre.x - c.half.x, c.centre.y - c.half.y, 2 * c.half.x, 2 * c.half.y};
        EXPECT_FALSE(box.Overlaps(control)) << c.where;
        EXPECT_FALSE(box.Overlaps(c.hand)) << c.where;
        for (const engine::Rect& word : c.words)
            EXPECT_FALSE(box.Overlaps(word)) << c.where;
    }
}

// The hand keeps to the side its control's place gives it, unless it would lie on the page's
// words there: a price left of a low button sends it below the button.
TEST(TutorialClickItemApproach, TheHandKeepsOffThePagesWords) {
    const engine::Rect screen{-640, -360, 1280, 720};
    const Vector2 centre{-300, -100}, half{85, 44};
    const auto first = Tutorial_ClickItem::ChooseApproach(screen, centre, half);
    EXPECT_EQ(Tutorial_ClickItem::ClearestApproach(screen, centre, half, {}).angle, first.angle)
        << "nothing in the way";
    const engine::Rect price = Tutorial_ClickItem::HandBox(centre, first); // a price where the hand goes
    const auto way = Tutorial_ClickItem::ClearestApproach(screen, centre, half, std::vector<engine::Rect>{price});
    EXPECT_NE(way.angle, first.angle);
    EXPECT_FALSE(Tutorial_ClickItem::HandBox(centre, way).Overlaps(price));
}

// A button in the bottom row, its neighbours close on either side and the screen's foot under
// it: the hand comes from above, the one free side, and lies on none of them.
TEST(TutorialClickItemApproach, ABottomRowButtonIsPointedAtFromAbove) {
    // The hangar's bottom row at 4:3, in the canvas's units: the lit button, the buttons either
    // side of it and its badge at its upper right corner.
    const engine::Rect screen{-960, -720, 1920, 1440};
    const Vector2 centre{-210, -640}, half{98, 55};
    const engine::Rect neighbours[] = {{-528, -695, 208, 110}, {-100, -695, 208, 110}, {-124, -600, 36, 36}};
    const auto way = Tutorial_ClickItem::ClearestApproach(screen, centre, half, neighbours);
    EXPECT_EQ(way.angle, -90.0f) << "from above";
    for (const engine::Rect& neighbour : neighbours)
        EXPECT_FALSE(Tutorial_ClickItem::HandBox(centre, way).Overlaps(neighbour));
}

// Where every spot covers some words, the caption takes the one that covers the least.
TEST(TutorialClickItemCaption, CoversTheLeastWhereNoSpotIsClear) {
    const engine::Rect screen{-640, -360, 1280, 720};
    // Wide blocks above and below, and a thin line across both sides.
    const std::vector<engine::Rect> words = {{-640, 40, 1280, 200}, {-640, -240, 1280, 200}, {-640, -60, 1280, 30}};
    const engine::Rect noHand{-640, -360, 1, 1};
    const Vector2 at = Tutorial_ClickItem::ChooseCaptionSpot(screen, {0, 0}, {100, 40}, {300, 64}, noHand, words);
    EXPECT_LT(std::abs(at.y), 40.0f) << "a side, where only the thin line lies";
}

} // namespace Zarn

namespace Zarn {

// A caption says "Tap" with a control's label only where the label names it: crosses, arrows,
// counts and icon glyphs are no name, and would read "Tap ×".
TEST(TutorialClickItemCaption, OnlyALabelOfLettersNamesItsControl) {
    const std::pair<const char*, bool> cases[] = {
        {"Defend", true},        {"Équiper", true}, {"升级", true},      {"Создать", true}, {"×", false},
        {"×1", false},           {"›", false},      {"‹", false},        {"500", false},    {"+10", false},
        {"\xEE\xA4\x93", false}, {"", false},       {"x300 Open", true},
    };
    for (const auto& [label, name] : cases)
        EXPECT_EQ(Tutorial_ClickItem::IsName(label), name) << label;
}

// A paying button's caption names its action, not its price: "Tap Create", never "Tap 12 · Create ×1";
// a back button's names its word, never "Tap ‹ Back".
TEST(TutorialClickItemCaption, APayingButtonIsNamedByItsAction) {
    const std::pair<const char*, const char*> cases[] = {
        {"12  \xC2\xB7  Create \xC3\x97"
         "1",
         "Create"},
        {"36  \xC2\xB7  \xD0\xA1\xD0\xBE\xD0\xB7\xD0\xB4\xD0\xB0\xD1\x82\xD1\x8C \xC3\x97"
         "3",
         "\xD0\xA1\xD0\xBE\xD0\xB7\xD0\xB4\xD0\xB0\xD1\x82\xD1\x8C"},
        {"Engine Mk 1", "Engine Mk 1"},
        {"Open free", "Open free"},
        {"\xE2\x80\xB9 Back", "Back"},
        {"Next \xE2\x80\xBA", "Next"},
        {"\xE2\x80\xB9", ""},
    };
    for (const auto& [label, action] : cases)
        EXPECT_EQ(Tutorial_ClickItem::ActionOf(label), action) << label;
}

} // namespace Zarn
