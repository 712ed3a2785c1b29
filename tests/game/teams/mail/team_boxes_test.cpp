#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/base/messenger.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/mail_handler.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/log/pop_page_team_log.h"
#include "game/teams/log/team_log_handler.h"
#include "game/teams/mail/pop_page_send_team_mail.h"
#include "game/teams/mail/team_mail_handler.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language_manager.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

/// The team's mail and log boxes over a database of their own, for one signed-in player.
class TeamBoxes : public ::testing::Test {
protected:
    static constexpr const char* kHost = "host\"; DROP TABLE x; --";
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{engine::Paths::kDataDirVariable, data.Path().string()};
    engine::ManualClock clock;
    engine::Engine engine{&clock};
    TeamMailHandler* mail = nullptr;
    TeamLogHandler* log = nullptr;

    void SetUp() override {
        engine::SceneManager::Register("Empty", [](engine::Scene) {});
        UserProfile::Inst().ImportKey("id", engine::Value(7));
        UserProfile::Inst().ImportKey("HostName", engine::Value(std::string(kHost)));
        engine::GameObject& object = engine::GameObject::Create("Boxes");
        mail = &object.AddComponent<TeamMailHandler>();
        log = &object.AddComponent<TeamLogHandler>();
        MailHandler::HostNameMd5 = kHost;
    }

    /// The player is in that team from that time on, as the frame's check finds him.
    void InTeam(std::int32_t team, std::int64_t joinedAt) {
        UserProfile::Inst().SetTeamId(team);
        mail->Follow(team, [=] { return joinedAt; });
        log->Follow(team, [=] { return joinedAt; });
    }

    static JsonRPCResult Reply(const std::string& json) { return JsonRPCResult(json); }

    static std::string Mail(std::int64_t id, std::int32_t at, const std::string& title = "Sortie") {
        return R"({"id":)" + std::to_string(id) + R"(,"SenderName":"Ace","SenderTitle":30,"Title":")" + title +
               R"(","Content":"Meet at dawn","CreateAt":)" + std::to_string(at) +
               R"(,"ReceiverId":7,"SenderId":3,"ReadStatus":0})";
    }
    static std::string Log(std::int64_t id, std::int32_t at) {
        return R"({"id":)" + std::to_string(id) + R"(,"Content":"{\"JOIN\":[\"Ace\"]}","CreateAt":)" +
               std::to_string(at) + "}";
    }
};

TEST_F(TeamBoxes, MailSinceTheJoinIsKeptPerTeamAndAStraightChangeOfTeamUsesTheNewTeamsTable) {
    InTeam(41, 1000);
    EXPECT_EQ(mail->TableName(), std::string("mailteam_7_41_") + kHost);
    EXPECT_EQ(mail->IndexName(), mail->TableName() + "_createat_index");
    mail->UpdateSyncMailResult(
        Reply(R"({"TeamMails":[)" + Mail(12, 1200) + "," + Mail(9, 900) + "," + Mail(12, 1200) + "]}"));
    ASSERT_EQ(mail->Mails.size(), 1u) << "one copy, and nothing sent before the join";
    EXPECT_EQ(mail->GetLocalMailId(), 12);
    EXPECT_EQ(mail->MailsCnt(), 1);

    // From team 41 straight to team 52: a leave, then a join into a table of its own.
    InTeam(52, 2000);
    EXPECT_EQ(mail->TeamId(), 52);
    EXPECT_TRUE(mail->Mails.empty());
    EXPECT_EQ(mail->GetLocalMailId(), 0) << "the new team's table starts empty";
    mail->UpdateSyncMailResult(Reply(R"({"TeamMails":[)" + Mail(30, 2100) + "]}"));
    ASSERT_EQ(mail->Mails.size(), 1u);

    // Back to team 41 from a later join: the same table, read from the new join time.
    InTeam(41, 1100);
    EXPECT_EQ(mail->GetLocalMailId(), 12);
    ASSERT_EQ(mail->Mails.size(), 1u);
    EXPECT_EQ(mail->Mails[0]->id, 12);
    InTeam(41, 1100);
    InTeam(0, 0);
    EXPECT_TRUE(mail->Mails.empty());
    EXPECT_EQ(mail->GetLocalMailId(), 0) << "outside a team";
}

TEST_F(TeamBoxes, ReadMailIsDeletedAndAKeyThatIsNoListStillTellsThePage) {
    InTeam(41, 0);
    int updates = 0;
    const Messenger<>::Callback count{[&] { ++updates; }};
    Messenger<>::AddListener("MSG_TeamMailUpdate", count);
    mail->UpdateSyncMailResult(
        Reply(R"({"TeamMails":[)" + Mail(5, 10, "<b>O'Neil\\\"); --</b>") + "," + Mail(4, 9) + "]}"));
    ASSERT_EQ(mail->Mails.size(), 2u);
    EXPECT_EQ(mail->Mails[0]->Title, "<b>O'Neil\"); --</b>") << "a title with quotes and tags is stored as it is";
    mail->Read(mail->Mails[1]);
    EXPECT_EQ(mail->MailsCnt(), 1);
    mail->DeleteAll();
    ASSERT_EQ(mail->Mails.size(), 1u);
    EXPECT_EQ(mail->Mails[0]->id, 5);
    mail->ReadAll();
    EXPECT_EQ(mail->MailsCnt(), 0);
    mail->Init();
    ASSERT_EQ(mail->Mails.size(), 1u) << "what was read stays read after a restart";
    EXPECT_EQ(mail->Mails[0]->ReadStatus, MailStatus::kRead);
    const int before = updates;
    mail->UpdateSyncMailResult(Reply(R"({"TeamMails":"none"})"));
    mail->UpdateSyncMailResult(Reply(R"({"SysMails":[]})"));
    EXPECT_EQ(updates, before + 1);
    Messenger<>::RemoveListener("MSG_TeamMailUpdate", count);
}

TEST_F(TeamBoxes, TheLogIsSharedByTheTeamsPlayersEachFromHisOwnJoin) {
    InTeam(41, 1000);
    EXPECT_EQ(log->TableName(), std::string("teamlog_41_") + kHost);
    log->UpdateSyncLogResult(Reply(R"({"TeamLogs":[)" + Log(3, 1300) + "," + Log(2, 999) + "," + Log(1, 1000) + "]}"));
    ASSERT_EQ(log->Logs.size(), 2u);
    EXPECT_EQ(log->GetLocalLogId(), 3);
    InTeam(52, 5000);
    EXPECT_TRUE(log->Logs.empty());
    InTeam(41, 1200);
    ASSERT_EQ(log->Logs.size(), 1u) << "an entry before this join is not loaded";
    EXPECT_EQ(log->Logs[0]->id, 3);
    log->CleanLog();
    EXPECT_EQ(log->GetLocalLogId(), 3) << "the sequence outlives the rows";
}

TEST(TeamLogPage, EntriesGroupByConsecutiveLocalDaysAndTheFirstHundredOnly) {
    const auto at = [](std::int32_t createAt) {
        auto entry = std::make_shared<TeamLog>();
        entry->CreateAt = createAt;
        entry->Content = R"({"UNKNOWN":[]})";
        return entry;
    };
    // 2024-03-09 23:30 UTC is 07:30 on the 10th at +8 hours; the held order is not by time.
    std::vector<std::shared_ptr<TeamLog>> logs{at(1710027000), at(1710027000 - 86400), at(1710027060)};
    const auto days = ZarnGUI::PopPage_TeamLog::GroupByDay(logs, 28800);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].date, Zarn::DateText::Day(engine::DateTime(2024, 3, 10)));
    EXPECT_EQ(days[0].entries[0].moment, "07:30:00");
    EXPECT_EQ(days[1].date, Zarn::DateText::Day(engine::DateTime(2024, 3, 9)));
    EXPECT_EQ(days[2].date, days[0].date) << "one date can come twice";
    logs.assign(120, at(1710027000));
    const auto many = ZarnGUI::PopPage_TeamLog::GroupByDay(logs, 0);
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0].entries.size(), 100u);
}

TEST(TeamLogPage, SentencesTakeTheirEventsTextAndANameCannotOpenATag) {
    I18N::LoadLanguage(R"({"Team_KICK": "{0} expelled {1}.", "Team_PEMOTION": "{0} promoted {1}.",
                          "Team_OccupySuccess": "Took {0}.", "Team_OccupyFailed": "Lost at {0}.",
                          "Team_ODD": "Odd {0}.", "TerritoryLevel_I": "Outpost", "Territory_7": "Amberfield"})");
    const auto named = [](const std::string& name) { return UIDataUtils::FormatNameColor(name); };
    const struct {
        const char* content;
        std::string sentence;
    } cases[] = {
        {R"({"KICK":["Ace","Bo"]})", named("Ace") + " expelled " + named("Bo") + "."},
        {R"({"PROMOTION":["Ace","Bo"]})", named("Ace") + " promoted " + named("Bo") + "."},
        // A region without a row in the table has no level to colour it by.
        {R"({"ATTACK":[7,2]})", "Lost at " + UIDataUtils::FormatRegionLightClr(0, "Outpost Amberfield") + "."},
        {R"({"ODD":["plain"]})", "Odd plain."},
        // A name's "<" is shown as a full-width one, so that it closes or opens no colour.
        {R"({"KICK":["</color><size=90>Ace","Bo"]})",
         named("\u2039/color>\u2039size=90>Ace") + " expelled " + named("Bo") + "."},
        {"not json", ""},
        {"[1]", ""},
        {R"({"JOIN":"Ace"})", ""},
        {"{}", ""},
        {R"({"":["Ace"]})", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZarnGUI::PopPage_TeamLog::Sentence(c.content), c.sentence) << c.content;
    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
}

TEST(SendTeamMail, TheDraftIsCheckedAndCutBeforeItGoes) {
    using Page = ZarnGUI::PopPage_SendTeamMail;
    const std::string longTitle(40, 'a');
    const struct {
        std::string title;
        std::string content;
        std::string refusal;
        std::string sentTitle;
        std::string sentContent;
    } cases[] = {
        {"\r\n\n", "text", "MailTitleIsNull", "", "text"},
        {"Brief", "", "MailContentIsNull", "Brief", ""},
        {"Dawn\nraid", "Fly \xF0\x9F\x9A\x80 low", "", "Dawnraid", "Fly ** low"},
        {longTitle, "x", "", longTitle.substr(0, Page::TitleMaxLength()), "x"},
    };
    for (const auto& c : cases) {
        const Page::Draft draft = Page::Prepare(c.title, c.content);
        EXPECT_EQ(draft.refusal, c.refusal) << c.title;
        EXPECT_EQ(draft.title, c.sentTitle) << c.title;
        EXPECT_EQ(draft.content, c.sentContent) << c.title;
    }
}

} // namespace
} // namespace Zarn
