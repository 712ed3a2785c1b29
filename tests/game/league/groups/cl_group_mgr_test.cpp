/*
 * Drives CLGroupMgr through its two inputs, whole-table replies given to UpdateGroups and commands
 * pushed through the realtime event, and checks the record table, the current record, the bracket
 * queries and the season calendar a push may replace. The fixture prepares config files, host name
 * and unloaded tables before it takes the manager. The first two tests fill the table with short
 * records and read the outcome from the manager's public members and from the league profile,
 * which looks into the same table. The last one works on the calendar alone.
 */
#include "game/data/profile_fixture.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/realtime/realtime_mgr.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace Zarn {
namespace {

// Plays the server's realtime link: listeners get the parsed command and its raw text within this
// call, so a test can check the manager on the next line.
void Push(const std::string& json) {
    Realtime::RealtimeMgr::OnCommandReceived.Invoke(*engine::Json::Parse(json).AsDict(), json);
}

class CLGroupMgrTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        // The base goes first: the copy below builds its target from the content variable, which
        // has to be set by then.
        ProfileFixture::SetUp();
        std::filesystem::copy_file(std::filesystem::path(CW_BUILD_CONTENT_DIR) / "config" / "planeEtcInfo.json",
                                   std::filesystem::path(std::getenv(engine::Paths::kContentDirVariable)) / "config" /
                                       "planeEtcInfo.json");
        WriteConfig("seasonManualMisc", R"({"season": []})");
        UserProfile::Inst().Reset();
        // A season push is taken when its host equals this name, which is what the last test turns
        // on.
        UserProfile::Inst().SetHostName("host-a");
        // Comes after the files are written, so a table asked for later loads this test's content
        // and not what an earlier test left cached.
        CfgDataCollection::UnloadAll();
        manager = CLGroupMgr::InstAC();
        // The callback holds this, and the event is static and outlives the fixture, so TearDown
        // has to clear it before the object goes.
        CLGroupMgr::OnGroupUpdateEvent.Add([this] { ++updates; });
    }
    void TearDown() override {
        CLGroupMgr::OnGroupUpdateEvent.Clear();
        ProfileFixture::TearDown();
    }
    // Builds a record in the short keys of the wire, naming the attacker "P" plus his id. The rest
    // is spliced in after the defender's id, so it must begin with a comma: with "state" 6 for r2
    // the text ends in "dId":6,"state":6}.
    static std::string Record(const std::string& id, std::int32_t stage, std::int32_t group, std::int32_t attacker,
                              std::int32_t defender, const std::string& rest = "") {
        return R"({"id":")" + id + R"(","stg":)" + std::to_string(stage) + R"(,"group":)" + std::to_string(group) +
               R"(,"aId":)" + std::to_string(attacker) + R"(,"aNm":"P)" + std::to_string(attacker) + R"(","dId":)" +
               std::to_string(defender) + rest + "}";
    }

    CLGroupMgr* manager = nullptr;
    int updates = 0;
};

// The table is replaced by a subscription reply and patched by pushes; the current record follows
// its id through both, and leaves with it.
TEST_F(CLGroupMgrTest, TheCurrentRecordFollowsItsIdThroughRepliesAndPushes) {
    // The trailing 7 is no record and is passed over, so the order holds r1 and r2 alone.
    manager->UpdateGroups(*engine::Json::Parse(R"({"groups":[)" + Record("r1", 82401, 0, 5, 6) + "," +
                                               Record("r2", 82402, 0, 5, 6) + R"(,7]})")
                               .AsDict());
    ASSERT_EQ(manager->CLGroupOrder, (std::vector<std::string>{"r1", "r2"}));
    manager->CurrentCLGroup = manager->CLGroups.at("r2");

    // The command is in lower case here and in mixed case further down, and both are obeyed.
    Push(R"({"cmd":"updategroups_cl","groups":{"r2":)" + Record("r2", 82402, 0, 5, 6, R"(,"state":6)") + "}}");
    EXPECT_EQ(manager->CurrentCLGroup, manager->CLGroups.at("r2")) << "updated in place";
    EXPECT_EQ(manager->CurrentCLGroup->GroupState, 6);
    EXPECT_EQ(manager->GetPlayerName(5), "P5");

    // Clearing empties the table but keeps the current record, so its id r2 is still there to be
    // matched when the next reply brings r2 again.
    Push(R"({"cmd":"ClearAllGroupBattle_CL"})");
    EXPECT_TRUE(manager->CLGroups.empty());
    EXPECT_NE(manager->CurrentCLGroup, nullptr) << "the current record stays";
    EXPECT_EQ(manager->GetPlayerName(5), "P5") << "and so do the names";

    manager->UpdateGroups(*engine::Json::Parse(R"({"groups":[)" + Record("r2", 82402, 0, 5, 6) + "]}").AsDict());
    EXPECT_EQ(manager->CurrentCLGroup, manager->CLGroups.at("r2")) << "pointed at the new record";
    // A null under an id removes that record, and since r2 is the current one the pointer is reset
    // with it.
    Push(R"({"cmd":"UpdateGroups_CL","groups":{"r2":null}})");
    EXPECT_EQ(manager->CurrentCLGroup, nullptr);
    EXPECT_TRUE(manager->CLGroups.empty());
    // Two replies and three pushes changed the manager, yet the event fired three times: not every
    // change notifies.
    EXPECT_EQ(updates, 3);
}

// The bracket's queries read round-3 records in table order, by slot and stage.
TEST_F(CLGroupMgrTest, BracketQueriesReadTheSeriesByTheirThirdRound) {
    manager->UpdateGroups(*engine::Json::Parse(R"({"groups":[)" + Record("a3", 82413, 0, 1, 2, R"(,"state":7,"gW":1)") +
                                               "," + Record("b3", 82423, 1, 3, 4, R"(,"state":7)") + "," +
                                               Record("c3", 82433, 2, 1, 0) + "," + Record("f3", 22113, 6, 1, 3) + "," +
                                               Record("t3", 33113, 7, 2, 4) + "," + Record("g2", 42212, 0, 1, 3) + "]}")
                               .AsDict());
    // Duplicates and the empty side are dropped: a3 gives 1 and 2, b3 gives 3 and 4, and c3, with
    // 1 again and 0 for no defender, adds nothing.
    EXPECT_EQ(manager->GetRankIn32Players(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(manager->GetRankIn16Players(), (std::vector<std::int32_t>{1, 0})) << "a winner of 0 once";
    EXPECT_EQ(manager->GetChampionshipsGroup()->Id, "f3");
    EXPECT_EQ(manager->GetThirdWinnerChampionshipsGroup()->Id, "t3");
    // g2 is the sole 422 record and belongs to round 2, so asking for round 2 finds it, while
    // GetRankIn8Groups, which reads third rounds, stays empty.
    EXPECT_EQ(manager->GetGroupCompetitionRankIn8Players(ChampionsLeague_StageType::GroupCompetition422, -1, 2).size(),
              1u);
    EXPECT_TRUE(manager->GetRankIn8Groups().empty());

    // The series open to round stakes are read from the same table, by stage type and slot.
    const auto profile = ProfileMgr::Get<ChampionsLeagueProfile>();
    const auto groupA = profile->GetCanStakeGroups(ChampionsLeague_StageType::GroupCompetition824, 0);
    ASSERT_EQ(groupA.size(), 1u);
    EXPECT_EQ(groupA.front()->Id, "a3");
    EXPECT_EQ(profile->GetCanStakeGroups(ChampionsLeague_StageType::Null, 6).front()->Id, "f3");
    // With no type and no slot to narrow it, the query returns a3, b3, c3, f3 and t3. g2 is left
    // out as a second round.
    EXPECT_EQ(profile->GetCanStakeGroups(ChampionsLeague_StageType::Null, -1).size(), 5u) << "every round 3";
}

// A pushed season table replaces the seasons only once it has read as a whole; a broken one is
// logged and the league keeps its calendar. A push for another server's host is not ours.
TEST_F(CLGroupMgrTest, APushedSeasonTableReplacesTheSeasonsOnlyWhenItReads) {
    constexpr const char* kSeason = R"({"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-26 23:59:59",
      "finalization": {"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-19 23:59:59",
        "startdaysInWeekly": [1, 2, 3, 4, 5, 6, 7],
        "timeOffsetsDaily": {"Global": [{"s": 12.0, "e": 13.0}], "China": [{"s": 12.0, "e": 13.0}]}},
      "groupCompetition": {"startTime": "2023-11-20 00:00:00", "endTime": "2023-11-22 23:59:59",
        "startdaysInWeekly": [1, 2], "battleTime": [0, 0.10, 0.20], "heraldLastTime": 30, "heraldEarlyTime": 10},
      "finalsCompetition": {"startTime": "2023-11-23 00:00:00", "endTime": "2023-11-24 23:59:59",
        "startdaysInWeekly": [4, 5], "battleTime": [0, 0.10], "heraldLastTime": 30, "heraldEarlyTime": 10}})";
    const auto table = CfgDataCollection::Get<ChampionsLeagueCfgData>();
    table->LoadConfig(std::string(R"({"3":)") + kSeason + "}");
    // A copy of the array, so the checks below compare with what stood before the pushes and not
    // with the live table.
    const auto shipped = table->dataArr();
    ASSERT_EQ(shipped.size(), 1u);
    const std::string good = std::string(R"({"77":)") + kSeason + "}";
    const auto push = [](const std::string& host, const std::string& content) {
        engine::ValueDict map;
        // The season table travels as text inside the command, so the command itself is well
        // formed even when the table in it is not.
        map.Set("cmd", std::string("SyncChampionsLeagueCfgData"));
        map.Set("host", host);
        map.Set("content", content);
        Realtime::RealtimeMgr::OnCommandReceived.Invoke(map, "");
    };

    // Three ways to fail: text that is no JSON, a season whose group stage is a number, and a list
    // where an object keyed by season is needed.
    for (const std::string& broken :
         {std::string("{not json"), std::string(R"({"78":{"GroupCompetition":7}})"), std::string("[]")}) {
        engine::LogCapture log;
        push("host-a", broken);
        EXPECT_EQ(table->dataArr(), shipped) << broken;
        EXPECT_TRUE(log.Has(engine::LogLevel::Exception, "championsLeague")) << broken;
    }
    // Pushed with the good table, so the host alone is what turns it away.
    push("host-b", good);
    EXPECT_EQ(table->dataArr(), shipped) << "another server's push";
    push("host-a", good);
    ASSERT_EQ(table->dataArr().size(), 1u);
    // The id is the key the season stood under. One season remains, so the push replaced season 3
    // and did not add to it.
    EXPECT_EQ(table->dataArr().front()->SeasonId, 77);
}

} // namespace
} // namespace Zarn
