/*
 * Drives the account pop pages through the page manager, as a player would: a page is shown with a
 * parameter set, tapped, and read back through its labels and steps. The fixture supplies a
 * minimal layout for each page and a counter that the confirmation's action raises. Pages change
 * over frames, so a test advances the frame before it looks for a countdown step or a closed page.
 * Language and platform are static settings, and the tests that change them put them back.
 */
#include "engine/reflect/convert.h"
#include "game/data/config/game_config.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/login/pop_page_account_registration.h"
#include "game/startup/login/pop_page_mail_account_tip.h"
#include "game/startup/login/pop_page_replace_account_confirm_page.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/page_param.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

// Gives the page tests layouts for three pop pages and helpers that show two of them with the
// right type.
class AccountPages : public PageTest {
protected:
    // The base set-up runs first, and the layouts are added to its sources under the names by
    // which the tests show the pages. Each layout carries just the components the page needs to
    // exist.
    void SetUp() override {
        PageTest::SetUp();
        sources["PopPage_MailAccountTip"] =
            R"(<Object name="PopPage_MailAccountTip"><RectTransform/><RootModelView/><PopPage_MailAccountTip/></Object>)";
        sources["PopPage_AccountRegistration"] = R"(<Object name="PopPage_AccountRegistration"><RectTransform/>
            <RootModelView/><PopPage_AccountRegistration/></Object>)";
        sources["PopPage_ReplaceAccountConfirmPage"] = R"(<Object name="PopPage_ReplaceAccountConfirmPage">
            <RectTransform/><RootModelView/><PopPage_ReplaceAccountConfirmPage/></Object>)";
    }

    // The shared pointer is taken by value, so the parameters stay alive for the whole call
    // although the page manager receives a plain pointer.
    PopPage_MailAccountTip& ShowTip(std::shared_ptr<PageParam> param) {
        auto* page = dynamic_cast<PopPage_MailAccountTip*>(PageMgr::ShowPopPage("PopPage_MailAccountTip", param.get()));
        EXPECT_NE(page, nullptr);
        return *page;
    }

    // The word is what the player must type, and the handle is the action to run on success. The
    // action captures this fixture, so it must not run after the test has ended.
    PopPage_ReplaceAccountConfirmPage& ShowConfirm(const std::string& word) {
        auto param = PageParam::Hash("msg", "Move?", "tip", "Type it", "keyCode", word, "title", "ReplaceConfirmTitle",
                                     "wrongTips", "WrongText", "handle",
                                     engine::ToValue(engine::Delegate<void()>([this] { ++runs; })));
        auto* page = dynamic_cast<PopPage_ReplaceAccountConfirmPage*>(
            PageMgr::ShowPopPage("PopPage_ReplaceAccountConfirmPage", param.get()));
        EXPECT_NE(page, nullptr);
        return *page;
    }

    // How often the confirmed action ran. GoogleTest builds a new fixture for each test, so it
    // starts at 0 every time.
    int runs = 0;
};

TEST_F(AccountPages, TheMailNoticeNamesItsModeAndAddress) {
    struct Case {
        std::shared_ptr<PageParam> param;
        const char* title;
        const char* message;
    };
    // When both flags are set, the password reset wins over the repeated verification. The third
    // row sets one flag right after a row with isResetPassword true, so a flag left over from that
    // showing would turn its title into ResetPassword.
    const Case cases[] = {
        {PageParam::Hash("mail", "a@b.co", "isResetPassword", false), "RegisterAccountTitle", "VerifyEmailAccountMsg"},
        {PageParam::Hash("mail", "a@b.co", "isResetPassword", true), "ResetPassword", "ResetPasswordConfirmMsg"},
        {PageParam::Hash("mail", "a@b.co", "isReVerifyMail", true), "Tip", "ReVerifyEmailAccountMsg"},
        {PageParam::Hash("mail", "a@b.co", "isReVerifyMail", true, "isResetPassword", true), "ResetPassword",
         "ResetPasswordConfirmMsg"},
    };
    for (const Case& c : cases) {
        // The earlier notice is closed and given a frame to go before the next one is shown.
        PageMgr::HideAllPopPage(true);
        Frame();
        // A page object reused across showings must not keep an earlier mode.
        if (AbstractPage* old = PageMgr::GetExistedPage("PopPage_MailAccountTip"))
            old->Param.Clear();
        PopPage_MailAccountTip& page = ShowTip(c.param);
        EXPECT_EQ(page.Title(), c.title);
        // A result of 0 from rfind at position 0 means that the message starts with the expected
        // name; what follows it is not compared.
        EXPECT_EQ(page.Msg().rfind(c.message, 0), 0u) << page.Msg();
    }
}

// The waiting control names its action beside the seconds left, then reads as the action alone.
TEST_F(AccountPages, TheResendControlWaitsAMinuteOfGameTime) {
    // Just the waiting label gets a text here. ReSend has none, which is why the label at the end
    // reads as the bare key.
    Zarn::I18N::LoadLanguage(R"js({"ReSendIn": "Send again ({0})"})js");
    PopPage_MailAccountTip& page = ShowTip(PageParam::Hash("mail", "a@b.co"));
    EXPECT_EQ(page.BtnLabel(), "Send again (60 s)");
    EXPECT_FALSE(page.CanReSend());
    Frame(0.5);
    // The seconds are rounded up: after half a second 59.5 remain and still read as 60. Three
    // frames of 10 seconds then leave 29.5, which reads as 30.
    EXPECT_EQ(page.BtnLabel(), "Send again (60 s)");
    Frames(3, 10.0);
    EXPECT_EQ(page.BtnLabel(), "Send again (30 s)");
    page.OnTapReSend(); // during the countdown: nothing is sent and nothing restarts
    std::vector<std::string> labels;
    // Frames of a quarter second are short enough that no whole second is skipped, and a label is
    // noted when it differs from the last one. From 29.5 seconds the countdown needs 118 frames,
    // so the limit of 200 just stops a countdown that hangs. Had the tap above restarted it,
    // labels above 30 would appear.
    for (int frame = 0; frame < 200 && !page.CanReSend(); ++frame) {
        Frame(0.25);
        if (labels.empty() || labels.back() != page.BtnLabel())
            labels.push_back(page.BtnLabel());
    }
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(labels.end() - 3, labels.end()),
              (std::vector<std::string>{"Send again (2 s)", "Send again (1 s)", "Send again (0 s)"}));
    EXPECT_EQ(labels.size(), 31u); // each whole second from 30 down to 0, once
    // The loop ends with the label still at 0 seconds; one more frame changes it to the action's
    // name.
    Frame();
    EXPECT_EQ(page.BtnLabel(), "ReSend");
    EXPECT_TRUE(page.CanReSend());
    // Shown again, the countdown starts over.
    page.Hide(false);
    Frame();
    EXPECT_EQ(ShowTip(PageParam::Hash("mail", "a@b.co")).BtnLabel(), "Send again (60 s)");
    // Language texts are static, so the test's dictionary is dropped again for the tests that
    // follow.
    Zarn::I18N::LoadLanguage(std::shared_ptr<Zarn::LanguageDictionary>());
}

TEST_F(AccountPages, TheConfirmationRunsOnceAndOnlyForTheExactWord) {
    PopPage_ReplaceAccountConfirmPage& page = ShowConfirm("Confirm");
    EXPECT_EQ(page.Msg(), "Move?");
    EXPECT_FALSE(page.CanClick());
    // The word differs in its first letter's case alone, and that is enough to refuse it: the
    // action does not run and the page stays open.
    page.SetInputCode("confirm");
    page.OnTapOk();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(On("PopPage_ReplaceAccountConfirmPage"));
    page.SetInputCode("Confirm");
    page.OnTapOk();
    // The second tap comes before the next frame, while the page may still be closing, and must
    // not run the action again.
    page.OnTapOk();
    EXPECT_EQ(runs, 1);
    Frame();
    EXPECT_FALSE(On("PopPage_ReplaceAccountConfirmPage"));
    // Dismissed without confirming, the action is dropped unrun; the word is not kept either.
    PopPage_ReplaceAccountConfirmPage& again = ShowConfirm("Confirm");
    EXPECT_EQ(again.InputCode(), "");
    again.OnTapClose();
    Frame();
    // The closed page object is still reachable, so typing the right word into it now shows that
    // closing dropped the action itself and not just the typed word.
    again.SetInputCode("Confirm");
    again.OnTapOk();
    EXPECT_EQ(runs, 1);
}

// China builds bind phone accounts: the binding invitation opens the registration page in its
// binding mode, which checks the number before it asks for a code.
TEST_F(AccountPages, AChinaBuildBindsThroughThePhoneRegistration) {
    // The platform is needed just while ShowBindingPage chooses its page. It is put back before
    // the first ASSERT, since a failing ASSERT leaves the test at once and would skip the
    // restoring.
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    Zarn::GameConfig::SetPlatform(Zarn::Platform::China);
    Zarn::LoginHelper::ShowBindingPage();
    auto* page = dynamic_cast<PopPage_AccountRegistration*>(PageMgr::GetExistedPage("PopPage_AccountRegistration"));
    Zarn::GameConfig::SetPlatform(platform);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(On("PopPage_AccountRegistration"));
    EXPECT_EQ(page->Step(), 1);
    EXPECT_TRUE(page->CanRequestSmsCode()); // no code was asked for yet this run
    // A four-digit number keeps the page on step 1, while the eleven-digit one below moves it to
    // step 2.
    page->SetPhoneNum("2345");
    page->OnTapNextStep();
    EXPECT_EQ(page->Step(), 1);
    page->SetPhoneNum("13812345678");
    page->OnTapNextStep();
    EXPECT_EQ(page->Step(), 2);
    page->OnTapBack();
    EXPECT_EQ(page->Step(), 1);
    // Going back must keep the typed number, so the player can correct it instead of starting
    // again.
    EXPECT_EQ(page->PhoneNum(), "13812345678");
}

} // namespace
} // namespace ZarnGUI::testing
