#include "engine/scene/game_object.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/mail/battle_report_handler.h"
#include "game/mail/mail_handler.h"
#include "game/mail/mail_page.h"
#include "game/mail/sys_mail_handler.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

class MailPageTest : public testing_support::SpendingFixture {
protected:
    Zarn::SysMailHandler* box = nullptr;
    Zarn::BattleReportHandler* reports = nullptr;

    void SetUp() override {
        SpendingFixture::SetUp();
        SignIn(7);
        AddPage("MailPage", "MailPage");
        engine::GameObject& object = engine::GameObject::Create("MailHandler");
        box = &object.AddComponent<Zarn::SysMailHandler>();
        reports = &object.AddComponent<Zarn::BattleReportHandler>();
        Zarn::MailHandler::HostNameMd5 = "local";
        box->Init();
        reports->Init();
        box->CheckTable();
        reports->CreateTableIfNotExist();
    }

    static std::shared_ptr<Zarn::SysMail> Mail(std::int64_t id) {
        auto mail = std::make_shared<Zarn::SysMail>();
        mail->id = id;
        mail->Title = "Hello";
        return mail;
    }
    static std::shared_ptr<Zarn::BattleReport> Report(std::int64_t id) {
        auto report = std::make_shared<Zarn::BattleReport>();
        report->id = id;
        report->GameMode = 1;
        report->ReadStatus = Zarn::MailStatus::kRead;
        return report;
    }
    MailPage* Show() { return dynamic_cast<MailPage*>(PageMgr::ShowBasePage("MailPage")); }
};

int broadcasts = 0;
void CountBroadcast() {
    ++broadcasts;
}

TEST_F(MailPageTest, AMailWhoseRowWillNotChangeIsMarkedReadOnceAndTheRefreshDoesNotAskAgain) {
    // Held in memory only: marking it read changes no row, so it stays unread, and its box tells
    // of a change all the same.
    box->Mails = {Mail(5)};
    broadcasts = 0;
    Zarn::Messenger<>::AddListener("MSG_SysMailUpdate", &CountBroadcast);
    MailPage* page = Show();
    Zarn::Messenger<>::RemoveListener("MSG_SysMailUpdate", &CountBroadcast);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(broadcasts, 1) << "one mark, one refresh";
    EXPECT_EQ(box->Mails[0]->ReadStatus, Zarn::MailStatus::kUnread);
    ASSERT_EQ(page->MailItemList().Count(), 1);
    EXPECT_TRUE(page->MailItemList().GetItem(0)->IsSelect());
}

TEST_F(MailPageTest, ARememberedRowBeyondItsTabsListSelectsTheNewest) {
    box->Mails = {Mail(1)};
    reports->BattleReports = {Report(3), Report(2), Report(1)};
    MailPage* page = Show();
    ASSERT_NE(page, nullptr);
    page->OnTapReportTab();
    ASSERT_EQ(page->MailItemList().Count(), 3);
    page->SelectMailItem(page->MailItemList().GetItem(2));
    // The reports shrink while another tab is shown, whose one row leaves the count unchanged.
    page->OnTapSystemTab();
    reports->BattleReports.resize(1);
    page->OnTapReportTab();
    ASSERT_EQ(page->MailItemList().Count(), 1);
    EXPECT_TRUE(page->MailItemList().GetItem(0)->IsSelect()) << "row 2 is gone: the newest is selected";
    EXPECT_EQ(page->MailTitle(), MailPage::GetBattleReportTitle(1));
}

TEST_F(MailPageTest, TextsOfTimeVipAndRewards) {
    const double now = timeManager->ServerTimestamp();
    const struct {
        double age;
        const char* key;
    } ages[] = {
        {60, "JustNow"}, {61, "MinutesAgo"}, {3600, "HoursAgo"}, {86400, "DaysAgo"}, {400 * 86400.0, "MonthsAgo"}};
    for (const auto& age : ages) {
        const std::string text = MailPage::GetMailItemTime(static_cast<std::int64_t>(now - age.age));
        EXPECT_FALSE(text.empty()) << age.key;
        if (std::string(age.key) == "MonthsAgo")
            EXPECT_EQ(text, Zarn::LanguageManager::GetValue("MonthsAgo", 1)) << "a year old is a month ago";
        else if (std::string(age.key) == "JustNow")
            EXPECT_EQ(text, Zarn::LanguageManager::GetValue("JustNow"));
    }
    const MailPage::RewardDic dic = MailPage::GetMailRewardDic({"VIP-3:1,gold:5", "VIP-3:1,gold:7,gems:0"});
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_EQ(dic[0], (std::pair<std::string, std::int32_t>{"VIP-3", 3})) << "the level, once";
    EXPECT_EQ(dic[1], (std::pair<std::string, std::int32_t>{"gold", 12}));
    EXPECT_EQ(MailPage::GetBattleReportTitle(77), Zarn::LanguageManager::GetValue("Null"));
}

TEST_F(MailPageTest, ABattleReportGroupsItsLargeNumbers) {
    Zarn::NumberText::SetLanguage(engine::SystemLanguage::English);
    Zarn::BattleReport report;
    report.GameMode = 3;
    report.GameResult = 1;
    report.ResultDetail = R"([12,1,11045,1,"gold:1200",0,0,0])";
    const std::string text = MailPage::GetBattleReportContent(report);
    EXPECT_NE(text.find("11,045"), std::string::npos) << text;
    EXPECT_NE(text.find(" ×1,200"), std::string::npos) << text;
    EXPECT_EQ(text.find("："), std::string::npos) << "English labels take the English colon: " << text;
    EXPECT_EQ(text.find("11045"), std::string::npos) << text;
}

TEST_F(MailPageTest, ABattleReportNamesItsResultAsTheListDoesAndInactivityOnlyWhenThereWasSome) {
    struct Case {
        std::int32_t result;
        const char* word;
    };
    for (const Case& c : {Case{1, "MailResult_Won"}, Case{0, "MailResult_Draw"}, Case{-1, "MailResult_Lost"}}) {
        Zarn::BattleReport report;
        report.GameMode = 3;
        report.GameResult = c.result;
        report.ResultDetail = R"([12,1,11045,1,"gold:1200",0,0,0])";
        const std::string text = MailPage::GetBattleReportContent(report);
        EXPECT_NE(
            text.find(Zarn::LanguageManager::GetAddColonValue("BRP_Result") + Zarn::LanguageManager::GetValue(c.word)),
            std::string::npos)
            << text;
        EXPECT_EQ(text.find(Zarn::LanguageManager::GetValue("BRP_Inactive")), std::string::npos)
            << "a battle flown to the end lists no inactivity: " << text;
    }
    Zarn::BattleReport idle;
    idle.GameMode = 3;
    idle.GameResult = -1;
    idle.ResultDetail = R"([0,1,0,1,"",2,0,0])";
    const std::string text = MailPage::GetBattleReportContent(idle);
    EXPECT_NE(text.find(Zarn::LanguageManager::GetAddColonValue("BRP_Inactive") +
                        Zarn::LanguageManager::GetValue("InactiveDisconnect")),
              std::string::npos)
        << text;
}

} // namespace
} // namespace ZarnGUI
