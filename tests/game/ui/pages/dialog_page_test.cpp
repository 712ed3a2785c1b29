#include "engine/scene/runtime.h"
#include "game/ui/pages/block_page.h"
#include "game/ui/pages/dialog_page.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

class DialogPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        sources["ConfirmPage"] = R"(<Object name="ConfirmPage"><RectTransform/><RootModelView/><DialogPage/></Object>)";
        sources["BlockPage"] = R"(<Object name="BlockPage"><RectTransform/><RootModelView/><BlockPage/></Object>)";
    }
    static DialogPage& Dialog() { return *dynamic_cast<DialogPage*>(PageMgr::GetExistedPage("ConfirmPage")); }
    DialogPage::Handler Count(const char* name) {
        return DialogPage::Handler([this, name] { ran.push_back(name); });
    }
    void AskTwoWays() { DialogPage::Show("Quit", "ExitInfo", "", "Cancel", Count("left"), "Quit", Count("right")); }

    std::vector<std::string> ran;
};

TEST_F(DialogPageTest, OnlyTheTappedButtonsHandlerRunsOnceAfterTheDialogHasGone) {
    DialogPage::Show("Title", "Message", "Sub", "Ok", Count("centre"));
    EXPECT_EQ(Dialog().BtnNum(), 1);
    Dialog().OnTapCenterBtn();
    AskTwoWays(); // no stale centre handler from the dialog before
    EXPECT_EQ(Dialog().BtnNum(), 2);
    EXPECT_EQ(Dialog().SubMessage(), "");
    Dialog().OnTapRightBtn();
    EXPECT_FALSE(On("ConfirmPage"));
    AskTwoWays();
    Dialog().OnTapLeftBtn();
    EXPECT_EQ(ran, (std::vector<std::string>{"centre", "right", "left"}));
}

TEST_F(DialogPageTest, AQuestionHiddenByOtherMeansAnswersNothing) {
    AskTwoWays();
    PageMgr::ShowBasePage("Store"); // a base page change hides every pop and tip page
    EXPECT_FALSE(On("ConfirmPage"));
    AskTwoWays();
    Dialog().ClickClose();
    EXPECT_TRUE(ran.empty());
    DialogPage::Show("Title", "Message", "", "Ok", Count("centre"));
    PageMgr::HideAllPopPage();
    EXPECT_EQ(ran, std::vector<std::string>{"centre"}); // the one button's handler runs, as before
}

TEST_F(DialogPageTest, AnAnswerThatTakesEverythingAwayEndsTheDialogCleanly) {
    // Quitting from the dialog frees every page, the dialog too, before its dismissal returns.
    bool told = false;
    DialogPage::Show("Quit", "ExitInfo", "", "Quit",
                     DialogPage::Handler([] { engine::Runtime::Get().DestroyEverything(); }));
    Dialog().FinishDissmissEvent.Add([&](AbstractPage*) { told = true; });
    Dialog().OnTapCenterBtn();
    EXPECT_FALSE(told);
    EXPECT_EQ(PageMgr::GetExistedPage("ConfirmPage"), nullptr);
}

TEST_F(DialogPageTest, AskingAgainWhileAnAnswerThatReplacesTheScreenStillClosesCarriesItOut) {
    // The language question's answer reloads the hangar, every page with it; the back key asks
    // whether to quit before the question's closing tween has ended.
    sources["ConfirmPage"] = R"(<Object name="ConfirmPage"><RectTransform/><RootModelView/><DialogPage/>
      <PageScaleTweener Duration="0.25" From="0.5,0.5,1" To="1,1,1"/></Object>)";
    DialogPage::Show("ChangeLanguageTitle", "ChangeLanguageMsg", "", "Cancel", {}, "Ok", DialogPage::Handler([this] {
                         ran.push_back("reload");
                         engine::Object::DestroyImmediate(&PageMgr::UIParent()->GetGameObject());
                     }));
    Frames(20, 0.02);
    Dialog().OnTapRightBtn();
    Frames(2, 0.02);
    ASSERT_TRUE(ran.empty());
    EXPECT_NO_THROW(AskTwoWays());
    EXPECT_EQ(ran, std::vector<std::string>{"reload"});
    EXPECT_EQ(PageMgr::GetExistedPage("ConfirmPage"), nullptr);
}

TEST_F(DialogPageTest, HidingAQuestionAgainWhileItClosesEndsItOnceEvenWhenItsAnswerReplacesTheScreen) {
    // Hiding the closing language question ends its closing at once, which reloads the hangar.
    // The page used to be told a second time that it goes, and then to restart its closing tween
    // through the pointer its own destruction had just emptied: a crash on entering the
    // transition scene.
    sources["ConfirmPage"] = R"(<Object name="ConfirmPage"><RectTransform/><RootModelView/><DialogPage/>
      <PageScaleTweener Duration="0.25" From="0.5,0.5,1" To="1,1,1"/></Object>)";
    DialogPage::Show("ChangeLanguageTitle", "ChangeLanguageMsg", "", "Cancel", {}, "Ok", DialogPage::Handler([this] {
                         ran.push_back("reload");
                         engine::Object::DestroyImmediate(&PageMgr::UIParent()->GetGameObject());
                     }));
    Frames(20, 0.02);
    int told = 0;
    Dialog().DissmissEvent.Add([&](AbstractPage*) { ++told; });
    Dialog().OnTapRightBtn();
    Frames(2, 0.02);
    ASSERT_TRUE(ran.empty());
    EXPECT_NO_THROW(PageMgr::Hide("ConfirmPage", true, false));
    EXPECT_EQ(ran, std::vector<std::string>{"reload"});
    EXPECT_EQ(told, 1);
    EXPECT_EQ(PageMgr::GetExistedPage("ConfirmPage"), nullptr);
    Frames(20, 0.02);
}

TEST_F(DialogPageTest, TapsOnADialogThatIsClosingLeaveItsAnswerAsItWas) {
    // Ok on the language question, then Cancel, the close button or Ok again before the closing
    // tween ends: the language still changes, once.
    sources["ConfirmPage"] = R"(<Object name="ConfirmPage"><RectTransform/><RootModelView/><DialogPage/>
      <PageScaleTweener Duration="0.25" From="0.5,0.5,1" To="1,1,1"/></Object>)";
    AskTwoWays();
    Frames(20, 0.02);
    Dialog().OnTapRightBtn();
    Frames(2, 0.02);
    Dialog().OnTapLeftBtn();
    Dialog().ClickClose();
    Dialog().OnTapRightBtn();
    Dialog().OnTapCenterBtn();
    Frames(20, 0.02);
    EXPECT_EQ(ran, std::vector<std::string>{"right"});
    EXPECT_FALSE(On("ConfirmPage"));
}

TEST_F(DialogPageTest, ADialogThatCannotBeCancelledOnlyClosesByItsButtons) {
    DialogPage::Show("Title", "Message", "", "Ok", Count("centre"), true, false);
    Dialog().ClickClose();
    EXPECT_TRUE(On("ConfirmPage"));
    Dialog().OnTapCenterBtn();
    EXPECT_EQ(ran, std::vector<std::string>{"centre"});
}

TEST_F(DialogPageTest, TheBlockPageGivesUpAfterHalfAMinuteAndCountsAgainWhenShownAgain) {
    auto& block = *dynamic_cast<BlockPage*>(PageMgr::ShowBlockPage("BlockPage"));
    EXPECT_TRUE(block.CircleActive());
    Frames(299, 0.1);
    EXPECT_TRUE(On("BlockPage"));
    PageMgr::Hide("BlockPage");
    const auto param = PageParam::Hash("CircleActive", false);
    PageMgr::ShowBlockPage("BlockPage", param.get());
    EXPECT_FALSE(block.CircleActive());
    Frames(299, 0.1);
    EXPECT_TRUE(On("BlockPage"));
    Frames(3, 0.1);
    EXPECT_FALSE(On("BlockPage"));
}

} // namespace
} // namespace ZarnGUI::testing
