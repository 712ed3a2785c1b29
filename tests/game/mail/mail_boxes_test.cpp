#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/storage/sqlite_helper_mgr.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/mail/battle_record_profile.h"
#include "game/mail/battle_report.h"
#include "game/mail/battle_report_handler.h"
#include "game/mail/mail_handler.h"
#include "game/mail/sys_mail_handler.h"
#include "game/net/json_rpc_result.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

/// The hangar's mail boxes over a database of their own, for one signed-in player.
class MailBoxes : public ::testing::Test {
protected:
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{engine::Paths::kDataDirVariable, data.Path().string()};
    engine::ManualClock clock;
    engine::Engine engine{&clock};
    SysMailHandler* box = nullptr;
    BattleReportHandler* reports = nullptr;

    void SetUp() override {
        engine::SceneManager::Register("Empty", [](engine::Scene) {});
        SignIn(7, "host\"; DROP TABLE x; --");
    }

    void SignIn(std::int32_t playerId, const std::string& host) {
        UserProfile::Inst().ImportKey("id", engine::Value(playerId));
        UserProfile::Inst().ImportKey("HostName", engine::Value(host));
        engine::GameObject& object = engine::GameObject::Create("Boxes");
        box = &object.AddComponent<SysMailHandler>();
        reports = &object.AddComponent<BattleReportHandler>();
        MailHandler::HostNameMd5 = host;
        box->Init();
        reports->Init();
    }

    static JsonRPCResult Reply(const std::string& json) { return JsonRPCResult(json); }

    static std::string Mail(std::int64_t id, std::int32_t at, const std::string& attachment) {
        return R"({"id":)" + std::to_string(id) + R"(,"Title":"MT_PilotReward","Content":"Hi","CreateAt":)" +
               std::to_string(at) + R"(,"ReceiverId":7,"SenderId":0,"ReadStatus":0,"Attachment":")" + attachment +
               R"(","Type":0,"ReceiveStatus":)" + (attachment.empty() ? "0" : "1") + "}";
    }
};

TEST_F(MailBoxes, AHostNameWithQuotesNamesATableOfItsOwnAndTheSequenceOutlivesDeletion) {
    EXPECT_EQ(box->GetLocalMailId(), 0) << "no table yet";
    EXPECT_EQ(box->GetLocalUnStatus(), "");
    box->UpdateSyncMailResult(Reply(R"({"SysMails":[)" + Mail(12, 200, "gold:5") + "," + Mail(9, 100, "") + "," +
                                    Mail(12, 200, "gold:5") + "]}"));
    ASSERT_EQ(box->Mails.size(), 2u) << "a mail twice in one reply is kept once";
    EXPECT_EQ(box->GetLocalMailId(), 12);
    EXPECT_EQ(box->GetLocalUnStatus(), "12");
    EXPECT_EQ(box->MailsCnt(), 2);

    // The read mail without attachment is finished; the one whose gold waits stays.
    box->Read(box->Mails[1]);
    box->DeleteAll();
    ASSERT_EQ(box->Mails.size(), 1u);
    EXPECT_EQ(box->Mails[0]->id, 12);
    EXPECT_EQ(box->MailsCnt(), 1) << "a read mail whose attachment waits still counts";

    // The server's word: received elsewhere, then finished and deleted here.
    box->UpdateSyncMailResult(Reply(R"({"SysMailStatus":[{"id":12,"ReceiveStatus":2}],"SysMailDelete":[]})"));
    EXPECT_EQ(box->Mails[0]->ReceiveStatus, MailStatus::kReceived);
    box->DeleteAll();
    EXPECT_TRUE(box->Mails.empty());
    EXPECT_EQ(box->GetLocalMailId(), 12) << "deleted mails are not fetched again";

    box->Init();
    EXPECT_TRUE(box->Mails.empty()) << "what was deleted stays deleted after a restart";
}

TEST_F(MailBoxes, AnotherAccountOnTheDeviceSeesNoneOfTheFirstOnesRows) {
    box->UpdateSyncMailResult(Reply(R"({"SysMails":[)" + Mail(3, 100, "gold:5") + "]}"));
    reports->UpdateSyncBattleReportResult(
        Reply(R"({"BattleReports":[{"id":4,"GameMode":3,"GameResult":1,"ResultDetail":"[2,1]","CreateAt":5}]})"));
    engine::GameObject::Destroy(&box->GetGameObject());
    engine.RunFrame();
    SignIn(8, "host\"; DROP TABLE x; --");
    EXPECT_TRUE(box->Mails.empty());
    EXPECT_TRUE(reports->BattleReports.empty());
    EXPECT_EQ(box->GetLocalMailId(), 0);
    EXPECT_EQ(reports->GetLocalReportId(), 0);
}

TEST_F(MailBoxes, ReportsAreReadOnceAndDeletedWhenRead) {
    reports->UpdateSyncBattleReportResult(Reply(
        R"({"BattleReports":[{"id":6,"GameMode":1,"GameResult":-1,"ResultDetail":"[0,3,40,1,\"gold:5\",0,0,0]","CreateAt":9},)"
        R"({"id":5,"GameMode":3,"GameResult":1,"ResultDetail":"[4,0]","CreateAt":8}]})"));
    ASSERT_EQ(reports->BattleReports.size(), 2u);
    EXPECT_EQ(reports->BattleReports[0]->id, 6) << "newest first, in reply order";
    EXPECT_EQ(reports->MailsCnt(), 2);
    reports->Read(reports->BattleReports[1]);
    EXPECT_EQ(reports->MailsCnt(), 1);
    reports->DeleteAll();
    ASSERT_EQ(reports->BattleReports.size(), 1u);
    EXPECT_EQ(reports->BattleReports[0]->id, 6);
    EXPECT_EQ(reports->GetLocalReportId(), 6);
    reports->UpdateSyncBattleReportResult(Reply(R"({"BattleReports":"none"})"));
    EXPECT_EQ(reports->BattleReports.size(), 1u);
}

TEST(BattleReportDetail, ReadsEachPlaceAndFallsBackToZero) {
    const struct {
        const char* detail;
        std::int32_t kills;
        std::int32_t damage;
        std::string reward;
        std::int64_t stamp;
    } cases[] = {
        {R"([3,1,250,2,"gold:40",0,0,1700000000])", 3, 250, "gold:40", 1700000000},
        {R"(["12",1,"x",2,"",0,0])", 12, 0, "", 0},
        {R"({"k":3})", 0, 0, "", 0},
        {"not json", 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        const BattleReportDetailParser parser(c.detail);
        EXPECT_EQ(parser.KillCount(), c.kills) << c.detail;
        EXPECT_EQ(parser.Damage(), c.damage) << c.detail;
        EXPECT_EQ(parser.Reward(), c.reward) << c.detail;
        EXPECT_EQ(parser.Timestamp(), c.stamp) << c.detail;
    }
}

TEST(BattleRecord, CountersReadTheirKeysAndAMistypedOneIsZero) {
    BattleRecordProfile record;
    record.LoadProfile(R"({"PVP1Count":3,"DWPvp":"7","TZCnt":12.5,"TBWCnt":2,"TotalTime":81.5})");
    EXPECT_EQ(record.PVP1Count(), 3);
    EXPECT_EQ(record.DailyWinPvpCnt(), 7);
    EXPECT_EQ(record.TZCnt(), 0);
    EXPECT_EQ(record.TerritoryBattleWinCnt(), 2);
    EXPECT_FLOAT_EQ(record.TotalTime(), 81.5f);
    record.LoadProfile("[1]");
    EXPECT_EQ(record.PVP1Count(), 3) << "a text that is no object leaves them";
    record.LoadProfile(R"({"PVP2Count":1})");
    EXPECT_EQ(record.PVP1Count(), 0) << "an absent key is 0";
}

} // namespace
} // namespace Zarn
