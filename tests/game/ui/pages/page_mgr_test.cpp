/*
 * Drives the static page manager through shows, hides, returns and destructions, and checks which
 * pages are on, where they hang and which hooks ran in what order. Showing a base page puts the
 * point of the previous one on a path, with the pop pages recorded over it; returning takes the
 * last point off and shows its pages again. Plain pages change state at once, while tweened ones
 * need frames, so a test can stop in the middle of a fade. Page instances are cached, which is why
 * a page shown a second time has no second Create.
 */
#include "engine/scene/game_object.h"
#include "game/core/base/messenger.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

using Names = std::vector<std::string>;

TEST_F(PageTest, EachTypeOfPageGoesUnderItsRootAndStacksInItsOrder) {
    PageMgr::ShowBasePage("Hangar");
    PageMgr::ShowBasePage("MainPage"); // the old base page is hidden, the new one lies beneath it
    PageMgr::ShowPopPage("A");
    PageMgr::ShowPopPage("B");
    PageMgr::ShowTipPage("Tip");
    PageMgr::ShowSurfacePage("Surface");
    PageMgr::ShowBlockPage("Block");
    const std::vector<std::pair<std::string, std::string>> roots{
        {"MainPage", "BaseParent"},   {"A", "PopParent"},       {"Tip", "PopParent"},
        {"Surface", "SurfaceParent"}, {"Block", "BlockParent"},
    };
    for (const auto& [page, root] : roots)
        EXPECT_EQ(ParentOf(page), root) << page;
    // A base page is put at the lowest place under its root, even when it is shown after another
    // one.
    EXPECT_EQ(Cached("MainPage").GetTransform().GetSiblingIndex(), 0);
    EXPECT_FALSE(On("Hangar"));
    // Tip pages share a parent with pop pages, so the order among siblings alone decides which
    // lies in front.
    EXPECT_LT(Cached("A").GetTransform().GetSiblingIndex(), Cached("Tip").GetTransform().GetSiblingIndex());

    PageMgr::ShowPopPage("A"); // shown again: refreshed and brought to the front
    EXPECT_EQ(Cached("A").hooks.back(), "Refresh");
    EXPECT_GT(Cached("A").GetTransform().GetSiblingIndex(), Cached("Tip").GetTransform().GetSiblingIndex());
}

TEST_F(PageTest, PagesThatCannotBeMadeGiveNothing) {
    // This template loads but has no page component, so there is no page to return. It differs
    // from the unknown name, for which the loader itself gives null.
    sources["Bare"] = R"(<Object name="Bare"><RectTransform/></Object>)";
    EXPECT_EQ(PageMgr::ShowPopPage(""), nullptr);
    EXPECT_EQ(PageMgr::ShowPopPage("Unknown"), nullptr);
    EXPECT_EQ(PageMgr::ShowPopPage("Bare"), nullptr);
    EXPECT_EQ(PageMgr::Hide("Unknown"), nullptr);
    PageMgr::PageLoader = nullptr;
    EXPECT_EQ(PageMgr::ShowBasePage("Store"), nullptr);
}

TEST_F(PageTest, APreloadedPageWaitsInactiveUnderTheUIRootAndKeepsThatPlace) {
    PageCaches::InstAC();
    PageMgr::PreLoadPage("Store");
    ASSERT_NE(PageMgr::GetExistedPage("Store"), nullptr);
    EXPECT_FALSE(On("Store"));
    EXPECT_EQ(ParentOf("Store"), "UIParent");
    // Showing it as a pop page does not move it to PopParent, unlike a page first loaded by the
    // show.
    PageMgr::ShowPopPage("Store");
    EXPECT_TRUE(On("Store"));
    EXPECT_EQ(ParentOf("Store"), "UIParent");
}

TEST_F(PageTest, HidingAllPopPagesLeavesBubblesBlocksAndSurfacesUnlessAsked) {
    // Tip is opened through ShowPopPage here: the type comes from the call, not from the page's
    // name.
    for (const char* name : {"A", "Tip"})
        PageMgr::ShowPopPage(name);
    PageMgr::ShowBubblePage("Bubble");
    PageMgr::ShowBlockPage("Block");
    PageMgr::ShowSurfacePage("Surface");
    // The flag decides about surface pages only: false leaves them up and true hides them too,
    // while bubbles and blocks stay in both cases.
    PageMgr::HideAllPopPage(false);
    EXPECT_FALSE(On("A"));
    EXPECT_FALSE(On("Tip"));
    EXPECT_TRUE(On("Surface"));
    PageMgr::HideAllPopPage(true);
    EXPECT_FALSE(On("Surface"));
    EXPECT_TRUE(On("Bubble"));
    EXPECT_TRUE(On("Block"));
}

TEST_F(PageTest, ATipPageCountsAsAPopPageWhileItIsActive) {
    EXPECT_FALSE(PageMgr::AnyPopPageOn());
    PageMgr::ShowTipPage("Tip");
    EXPECT_TRUE(PageMgr::AnyPopPageOn());
    EXPECT_TRUE(Current().OtherPageNameRecord.empty()); // never recorded
    PageMgr::Hide("Tip", false);
    EXPECT_FALSE(PageMgr::AnyPopPageOn());
}

TEST_F(PageTest, GoingBackShowsThePreviousBasePageWithItsPopPagesInFront) {
    PageMgr::ShowBasePage("MainPage");
    PageMgr::ShowPopPage("A");
    // The new base page hides MainPage and A together, but MainPage's point keeps A in its record.
    PageMgr::ShowBasePage("Store");
    EXPECT_FALSE(On("A"));
    EXPECT_FALSE(On("MainPage"));
    EXPECT_TRUE(PageCaches::Inst()->CachedBasePage("MainPage"));

    const auto point = PageMgr::ReturnPage();
    EXPECT_EQ(point->BasePageName, "MainPage");
    EXPECT_EQ(point->ReturnablePageNameRecord, Names{"A"});
    EXPECT_FALSE(On("Store"));
    EXPECT_TRUE(On("MainPage"));
    EXPECT_TRUE(On("A"));
    EXPECT_EQ(Cached("MainPage").GetTransform().GetSiblingIndex(), 0);
    // The way back runs a full bring-in on the cached instance, neither a Create nor a Refresh.
    EXPECT_EQ(Cached("A").hooks,
              (Names{"Create", "BringIn", "FinishBringIn", "Dismiss", "FinishDismiss", "BringIn", "FinishBringIn"}));
    // The depth counts the points behind the current one; the only one was taken off again.
    EXPECT_EQ(PageCaches::Inst()->PathDepth(), 0u);
}

// The back button of a base page that is fading out, tapped as another base page takes its
// place, brings it back for good: the page is not left to finish going with nothing shown.
TEST_F(PageTest, GoingBackToABasePageStillClosingShowsItForGood) {
    PageMgr::ShowBasePage("MainPage");
    PageMgr::ShowBasePage("Slow");
    // One second in all, well past the quarter second of the tween, so Slow is fully in before it
    // has to leave.
    Frames(20, 0.05);
    PageMgr::ShowBasePage("Store");
    // No frame has run since Store was shown, so the dismissal has only begun.
    ASSERT_TRUE(Cached("Slow").Dismissing());
    const auto point = PageMgr::ReturnPage();
    // These frames give a dismissal left running the time to end and hide the page, which the
    // checks below would catch.
    Frames(20, 0.05);
    EXPECT_EQ(point->BasePageName, "Slow");
    EXPECT_FALSE(On("Store"));
    EXPECT_TRUE(On("Slow"));
    EXPECT_TRUE(Cached("Slow").Shown);
}

TEST_F(PageTest, APageClosedByThePlayerDoesNotComeBack) {
    PageMgr::ShowBasePage("MainPage");
    PageMgr::ShowPopPage("A");
    PageMgr::ShowPopPage("B");
    // Both pages go away, but a tap on close also takes A out of the record, while a plain Hide
    // leaves B in it to be brought back.
    Cached("A").OnTapClose();
    Cached("B").Hide(false);
    EXPECT_EQ(Current().ReturnablePageNameRecord, Names{"B"});
    PageMgr::ShowBasePage("Store");
    PageMgr::ReturnPage();
    EXPECT_FALSE(On("A"));
    EXPECT_TRUE(On("B"));
}

// A pop page about a chest that was opened while the store was up, one still up whose mail was
// taken, a base page about a plane that was sold: none comes back, and the way back forgets them.
TEST_F(PageTest, APageWhoseSubjectWentMeanwhileStaysClosedOnTheWayBack) {
    PageMgr::ShowBasePage("MainPage");
    PageMgr::ShowPopPage("A");
    PageMgr::ShowPopPage("B");
    PageMgr::ShowPopPage("C");
    PageMgr::ShowBasePage("Store");
    // C is now up over Store and also recorded for MainPage, so the way back meets it while it is
    // still on screen.
    PageMgr::ShowPopPage("C");
    Cached("A").valid = false;
    Cached("C").valid = false;
    PageMgr::ReturnPage();
    EXPECT_FALSE(On("A"));
    EXPECT_TRUE(On("B"));
    EXPECT_FALSE(On("C")) << "up over the store when the way back reached it, it closes";
    // The refused pages leave the record as well, so a later return does not ask for them again.
    EXPECT_EQ(Current().ReturnablePageNameRecord, Names{"B"});
    EXPECT_EQ(Cached("A").hooks, (Names{"Create", "BringIn", "FinishBringIn", "Dismiss", "FinishDismiss"}));

    // The path now runs from MainPage to Hangar, with A over it, and then Store. Hangar is refused
    // on the way back, so the return goes on to MainPage but still opens A from Hangar's point.
    PageMgr::ShowBasePage("Hangar");
    PageMgr::ShowPopPage("A");
    PageMgr::ShowBasePage("Store");
    Cached("Hangar").valid = false;
    Cached("A").valid = true;
    const auto point = PageMgr::ReturnPage();
    EXPECT_EQ(point->BasePageName, "MainPage");
    EXPECT_TRUE(On("MainPage"));
    EXPECT_FALSE(On("Hangar"));
    EXPECT_FALSE(On("Store"));
    EXPECT_TRUE(On("A")) << "the pop pages over it are asked on their own";
    PageMgr::ShowBasePage("Hangar");
    EXPECT_FALSE(On("MainPage")) << "the main page shown in its place is the one to hide next";
}

// A returning parent brings its tab back as it was; a tab whose content went is shown afresh.
TEST_F(PageTest, AReturningParentShowsATabWhoseContentWentAfresh) {
    RecordingPage& parent = Page(PageMgr::ShowBasePage("Hangar"));
    parent.onBringIn = [](RecordingPage& page) { page.ShowTabPage("TabA", nullptr); };
    // The page was already up when the callback was set, so it is hidden and shown again to make
    // the callback open the tab.
    PageMgr::Hide("Hangar", false);
    PageMgr::ShowBasePage("Hangar");
    RecordingPage& tab = Cached("TabA");
    for (const bool valid : {true, false}) {
        PageMgr::ShowBasePage("Store");
        tab.valid = valid;
        // Both rounds end with the same last hook, so the counter tells them apart: it rises by
        // one for a tab that returns and stays put for one shown afresh.
        const int returns = tab.returns;
        PageMgr::ReturnPage();
        EXPECT_TRUE(On("TabA")) << valid;
        EXPECT_EQ(tab.returns, returns + (valid ? 1 : 0)) << valid;
        EXPECT_EQ(tab.hooks.back(), "FinishBringIn") << valid;
    }
}

TEST_F(PageTest, ReturningToACloseUpPointShowsTheMainPageAndNamesThePointAfterIt) {
    PageMgr::ShowBasePage("MainPage");
    PageMgr::ShowBasePage("CloseUpPage");
    PageMgr::ShowBasePage("Store");
    // The point behind Store is CloseUpPage's. MainPage is shown in its place, and the current
    // point takes that name so that the next base page hides the right one.
    PageMgr::ReturnPage();
    EXPECT_TRUE(On("MainPage"));
    EXPECT_FALSE(On("CloseUpPage"));
    EXPECT_EQ(Current().BasePageName, "MainPage");
    PageMgr::ShowBasePage("Hangar"); // the main page on screen is the one to hide now
    EXPECT_FALSE(On("MainPage"));
}

TEST_F(PageTest, GoingBackWithNothingOnThePathFallsBackToTheMainPage) {
    PageMgr::ShowBasePage("MainPage");
    // MainPage was the only base page, so the path holds no earlier point to go back to.
    PageMgr::Hide("MainPage", false);
    const auto point = PageMgr::ReturnPage();
    EXPECT_EQ(point->BasePageName, "MainPage");
    EXPECT_TRUE(On("MainPage"));
}

TEST_F(PageTest, ShowingTheMainPageResetsThePathAndOutsideTheHangarNothingIsRecorded) {
    PageMgr::ShowBasePage("Store");
    PageMgr::ShowBasePage("Hangar");
    PageMgr::ShowPopPage("A");
    // Store was the first base page and had nothing before it to keep; only Hangar put a point,
    // Store's, on the path.
    EXPECT_EQ(PageCaches::Inst()->PathDepth(), 1u);
    // Showing the current base page again adds no point and leaves A in its record.
    PageMgr::ShowBasePage("Hangar");
    EXPECT_EQ(PageCaches::Inst()->PathDepth(), 1u);
    EXPECT_EQ(Current().ReturnablePageNameRecord, Names{"A"});
    PageMgr::ShowBasePage("MainPage");
    EXPECT_EQ(PageCaches::Inst()->PathDepth(), 0u);
    EXPECT_TRUE(Current().ReturnablePageNameRecord.empty());

    PageMgr::SetPathRecording(false);
    // With recording off the pages are still shown, but the current point stays at MainPage and
    // takes no pop page.
    PageMgr::ShowBasePage("Store");
    PageMgr::ShowPopPage("B");
    EXPECT_EQ(Current().BasePageName, "MainPage");
    EXPECT_TRUE(Current().ReturnablePageNameRecord.empty());
}

TEST(PagePathPointTest, RecordsKeepTheOldestPagesAndMoveARepeatedOneToTheEnd) {
    // A record holds five names. A full one first loses its last name, then a repeated name is
    // removed from its old place, and the new one goes to the end. In the second case A, B, C, D,
    // F loses F, then A from the front, and ends as B, C, D, A. An empty name is not recorded.
    const std::vector<std::pair<Names, Names>> cases{
        {{"A", "B", "C", "D", "E", "F"}, {"A", "B", "C", "D", "F"}},
        {{"A", "B", "C", "D", "E", "F", "A"}, {"B", "C", "D", "A"}},
        {{"A", "B", "C", "D", "E", "E"}, {"A", "B", "C", "D", "E"}},
        {{"A", "B", "A"}, {"B", "A"}},
        {{"", "A"}, {"A"}},
    };
    for (const auto& [recorded, kept] : cases) {
        PagePathPoint point;
        for (const std::string& name : recorded)
            point.RecordPage(name, PageType::PopPage);
        // A base page is not recorded among the pages over it, so this call must change nothing.
        point.RecordPage("X", PageType::BasePage);
        EXPECT_EQ(point.ReturnablePageNameRecord, kept);
    }
    PagePathPoint point("MainPage");
    // A point asked directly does take a tip page, among its other pages; it is the manager that
    // does not record tips.
    point.RecordPage("T", PageType::TipPage);
    point.RecordPage("A", PageType::PopPage);
    EXPECT_EQ(point.ToString(), "BasePage: MainPage, PopPages: 个数1, 内容[\"A\"], OtherPages: 个数1, 内容[\"T\"]");
}

TEST_F(PageTest, APageRunsItsHooksInOrderAndRefreshesWhenShownAgain) {
    const auto param = PageParam::Hash("keep", 1, "drop", 2);
    PageMgr::ShowPopPage("A", param.get());
    // The second set of parameters is merged into the first: an empty value removes its key, and a
    // key not mentioned stays. So keep remains and the count is 1.
    const auto unset = PageParam::Hash("drop", engine::Value());
    PageMgr::ShowPopPage("A", unset.get());
    RecordingPage& page = Cached("A");
    EXPECT_EQ(page.hooks, (Names{"Create", "BringIn", "FinishBringIn", "Refresh"}));
    EXPECT_TRUE(page.Param.ContainsKey("keep"));
    EXPECT_EQ(page.Param.Count(), 1u);
    page.Hide(false);
    // Hiding a hidden page does nothing, so the hooks below show only one dismissal.
    page.Hide(false);
    PageMgr::ShowPopPage("A");
    EXPECT_EQ(page.hooks, (Names{"Create", "BringIn", "FinishBringIn", "Refresh", "Dismiss", "FinishDismiss", "BringIn",
                                 "FinishBringIn"}));
}

TEST_F(PageTest, APageHearsTheProfilesItFollowsOnlyWhileItIsShownAndOnceAnUpdate) {
    // Two separate messages, so a listening page notes two updates for each call.
    const auto updates = [] {
        Zarn::Messenger<>::Broadcast("UserProfileUpdate");
        Zarn::Messenger<>::Broadcast("TeamProfileUpdate");
    };
    PageMgr::ShowPopPage("A");
    RecordingPage& page = Cached("A");
    updates();
    EXPECT_EQ(page.hooks, (Names{"Create", "BringIn", "FinishBringIn", "ProfileUpdated", "ProfileUpdated"}));

    page.hooks.clear();
    PageMgr::ShowPopPage("A"); // shown again while up: a refresh, and still one listener
    updates();
    // A second subscription would have given four updates instead of two.
    EXPECT_EQ(page.hooks, (Names{"Refresh", "ProfileUpdated", "ProfileUpdated"}));

    page.hooks.clear();
    page.Hide(false);
    updates();
    EXPECT_EQ(page.hooks, (Names{"Dismiss", "FinishDismiss"}));

    page.hooks.clear();
    PageMgr::ShowPopPage("A");
    Zarn::Messenger<>::Broadcast("UserProfileUpdate");
    EXPECT_EQ(page.hooks, (Names{"BringIn", "FinishBringIn", "ProfileUpdated"}));
}

TEST_F(PageTest, TweenedPagesFinishTheirBringInBeforeTheyGoAndEndShownWhenShownDuringTheirDismissal) {
    RecordingPage& page = Page(PageMgr::ShowPopPage("Slow"));
    EXPECT_FALSE(page.IsFinishedBringIn());
    page.Hide(false); // during the bring-in: it finishes first, then the dismissal runs
    // No frame has run: Hide completes the bring-in itself, and only the dismissal is left to the
    // tween.
    EXPECT_EQ(page.hooks, (Names{"Create", "BringIn", "FinishBringIn", "Dismiss"}));
    EXPECT_TRUE(page.Dismissing());
    // 0.1 of the 0.25 seconds, so the page is shown again in the middle of its fade.
    Frame(0.1);
    PageMgr::ShowPopPage("Slow");
    Frames(20, 0.05);
    EXPECT_TRUE(page.Shown);
    EXPECT_TRUE(On("Slow"));
    // The interrupted dismissal is closed with its own finish hook before the new bring-in starts,
    // so starts and finishes stay paired.
    EXPECT_EQ(page.hooks,
              (Names{"Create", "BringIn", "FinishBringIn", "Dismiss", "FinishDismiss", "BringIn", "FinishBringIn"}));
    page.Hide(false);
    Frames(20, 0.05);
    EXPECT_FALSE(On("Slow"));
}

// A tab shown while its parent is closing (a tap on the parent's tab row during its fade) goes
// with the parent: hidden, it hears no more updates and starts nothing on its hidden objects.
TEST_F(PageTest, ATabShownWhileItsParentClosesGoesWithTheParent) {
    // Neither shared template will do: the parent needs a closing tween to be caught in and a
    // SubPage to hold the tab.
    sources["SlowTabbed"] = R"(<Object name="P"><RectTransform/><RootModelView/><RecordingPage/>
      <PageScaleTweener Duration="0.25" From="0.5,0.5,1" To="1,1,1"/>
      <Object name="SubPage"><RectTransform/></Object></Object>)";
    RecordingPage& parent = Page(PageMgr::ShowPopPage("SlowTabbed"));
    Frames(20, 0.05);
    parent.Hide(false);
    ASSERT_TRUE(parent.Dismissing());
    RecordingPage& tab = Page(parent.ShowTabPage("TabA", nullptr));
    // The tab has no tween and is fully up at once, although its parent is already on the way out.
    EXPECT_TRUE(tab.Shown);
    Frames(20, 0.05);
    ASSERT_FALSE(parent.Shown);
    EXPECT_FALSE(tab.Shown);
    tab.hooks.clear();
    // The hooks were cleared just before, so anything noted now would mean the hidden tab still
    // listens.
    Zarn::Messenger<>::Broadcast("UserProfileUpdate");
    EXPECT_EQ(tab.hooks, Names{});
    // The parent must still be able to come back after closing with a late tab.
    PageMgr::ShowPopPage("SlowTabbed");
    Frames(20, 0.05);
    EXPECT_TRUE(parent.Shown);
}

TEST_F(PageTest, APageWhoseClosingEndsUnderAParentGoneAlreadyStaysAwayWhenTheParentComesBack) {
    RecordingPage& page = Page(PageMgr::ShowPopPage("Slow"));
    Frames(20, 0.05);
    page.Hide(false);
    engine::GameObject& parent = page.GetTransform().GetParent()->GetGameObject();
    // The page is now inactive through its parent while its own closing still has to run to the
    // end.
    parent.SetActive(false);
    Frames(20, 0.05);
    ASSERT_FALSE(page.Shown) << "the closing ran to its end";
    parent.SetActive(true);
    // The page's own flag matters here: left on, it would make the page reappear together with its
    // parent.
    EXPECT_FALSE(page.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(On("Slow"));
}

TEST_F(PageTest, ASecondTabReplacesTheFirstAndATabNeverShownComesInWhileItsParentReturns) {
    RecordingPage& parent = Page(PageMgr::ShowBasePage("Hangar"));
    PageMgr::ShowBaseTabPage("Hangar", "TabA");
    EXPECT_EQ(ParentOf("TabA"), "SubPage");
    // The tab already up is refreshed, not replaced, just like a pop page shown twice.
    PageMgr::ShowBaseTabPage("Hangar", "TabA");
    EXPECT_EQ(Cached("TabA").hooks.back(), "Refresh");
    parent.ShowTabPage("TabB", nullptr);
    EXPECT_FALSE(On("TabA"));

    PageMgr::ShowBasePage("Store");
    PageMgr::ReturnPage();
    EXPECT_TRUE(parent.Shown);
    // The parent is returning now; TabA was shown before and comes back, TabC never was.
    sources["TabC"] = kPlain;
    // A tab without an earlier showing must get a normal first bring-in, even though its parent
    // came up by a return.
    RecordingPage& fresh = Page(parent.ShowTabPage("TabC", nullptr));
    EXPECT_EQ(fresh.hooks, (Names{"Create", "BringIn", "FinishBringIn"}));
    EXPECT_EQ(fresh.PageName, "TabC");
    PageMgr::Hide("TabC", false);
    EXPECT_FALSE(On("TabC"));
}

// Tabs share one place on the page: the one that gives way must not fade out under the next.
TEST_F(PageTest, ATabWithAClosingTweenIsGoneTheMomentASiblingTakesItsPlace) {
    RecordingPage& parent = Page(PageMgr::ShowBasePage("Hangar"));
    parent.ShowTabPage("Slow", nullptr);
    Frames(20, 0.05);
    ASSERT_TRUE(On("Slow"));
    parent.ShowTabPage("TabA", nullptr);
    // No frame runs between the two shows, so Slow cannot have faded out; it was taken off at once
    // in spite of its tween.
    EXPECT_FALSE(On("Slow"));
    EXPECT_FALSE(Cached("Slow").Shown);
    EXPECT_TRUE(On("TabA"));
}

TEST_F(PageTest, DestroyingAShownPageDismissesItAndSaysSo) {
    std::vector<std::string> dismissed;
    Zarn::Messenger<std::string>::AddListener("PageDismissEvt", [&](std::string name) { dismissed.push_back(name); });
    RecordingPage& page = Page(PageMgr::ShowPopPage("A"));
    // The page is gone after DestroyImmediate, so the hooks are copied inside the event, while
    // they can still be read.
    const std::vector<std::string>* hooks = &page.hooks;
    Names seen;
    page.FinishDissmissEvent.Add([&](AbstractPage*) { seen = *hooks; });
    engine::Object::DestroyImmediate(&page.GetGameObject());
    EXPECT_EQ(seen, (Names{"Create", "BringIn", "FinishBringIn", "Dismiss(destroyed)", "FinishDismiss(destroyed)"}));
    EXPECT_EQ(dismissed, Names{"A"});
    // The listener refers to a local vector, so it must be removed before the test ends.
    Zarn::Messenger<std::string>::ClearListener("PageDismissEvt");
}

TEST_F(PageTest, APageDestroyedWhileItClosesIsToldItGoesOnce) {
    // The map page left for the hangar's main page as a battle's scene replaced them both.
    RecordingPage& page = Page(PageMgr::ShowBasePage("Slow"));
    // 20 frames of 0.02 make 0.4 seconds, enough to finish the bring-in; the two frames after
    // Store is shown cover only 0.04 of the 0.25 seconds of closing.
    Frames(20, 0.02);
    PageMgr::ShowBasePage("Store");
    Frames(2, 0.02);
    ASSERT_TRUE(page.Dismissing());
    const std::vector<std::string>* hooks = &page.hooks;
    Names seen;
    page.FinishDissmissEvent.Add([&](AbstractPage*) { seen = *hooks; });
    engine::Object::DestroyImmediate(&page.GetGameObject());
    // Dismiss ran when the closing began and is not repeated; only the finish comes from the
    // destruction.
    EXPECT_EQ(seen, (Names{"Create", "BringIn", "FinishBringIn", "Dismiss", "FinishDismiss(destroyed)"}));
}

TEST_F(PageTest, UnloadingDropsEveryPageSoTheNextShowLoadsItAgain) {
    PageMgr::ShowBasePage("Store");
    PageMgr::ShowPopPage("A");
    PageCaches::Inst()->Unload();
    EXPECT_EQ(PageMgr::GetExistedPage("A"), nullptr);
    EXPECT_TRUE(Current().ReturnablePageNameRecord.empty());
    // Create at the front shows that a new instance was built instead of a cached one being shown.
    EXPECT_EQ(Page(PageMgr::ShowPopPage("A")).hooks.front(), "Create");
}

TEST_F(PageTest, TheRefitJumpOpensTheTabOfAConsumeType) {
    // The jump opens this page by its fixed name, so the loader needs a template for it.
    sources["PopPage_Alteration"] = kPlain;
    const struct {
        std::optional<std::string> consumeType;
        std::int32_t index;
    } cases[] = {{std::nullopt, -1}, {"CLJ", 3}, {"CLT", 2}, {"T1", 1}};
    for (const auto& c : cases) {
        PageHepler::ToLabPage(c.consumeType);
        AbstractPage* page = PageMgr::GetExistedPage("PopPage_Alteration");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Shown);
        // The default is -1 as well, so the case without a type passes whether the page got that
        // index or none.
        EXPECT_EQ(page->Param.TryGet<std::int32_t>("Index", -1), c.index) << c.consumeType.value_or("none");
        // Each case ends on the main page with the pop page closed, so the next jump has to open
        // it again.
        PageHepler::ToMainPage();
        EXPECT_TRUE(PageMgr::IsPageActive("MainPage"));
        EXPECT_FALSE(PageMgr::IsPageActive("PopPage_Alteration"));
    }
}

} // namespace
} // namespace ZarnGUI::testing
