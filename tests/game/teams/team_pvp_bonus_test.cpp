/*
 * Checks the weekly team chest: who may take part, how kills add up, and when a chest can be
 * claimed. The shared TeamPvpBonusProfile gets the team's part from a team record and the player's
 * own part through LoadProfile, and a battle result adds to the player's count for the day. The
 * config tables for windows and levels are tested on local instances, or written as config where
 * the profile needs them. The fixture's clock stands at Monday noon UTC, and most expected values
 * depend on it.
 */
#include "game/teams/pvp_bonus/team_chest_reward_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_cfg_data.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"

#include "engine/base/json.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/teams/team_profile.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

constexpr std::int32_t kMe = 7;
constexpr std::int64_t kMonday = 1699833600; // 2023-11-13 00:00 UTC, the Monday of the fixture's clock

class TeamPvpBonusTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(kMe);
        UserProfile::Inst().SetTeamId(0); // the team of an earlier player is not his
        WriteConfig("appCfg", R"({"ServerTimezoneOffsetSeconds": 0})");
        WriteConfig("expData", R"({"1": 0})");
        // Taking part needs a team id other than 0, so he is put into the team whose id LoadTeam
        // writes into its record.
        UserProfile::Inst().SetTeamId(5012);
    }
    static std::shared_ptr<TeamPvpBonusProfile> Bonus() { return ProfileMgr::Get<TeamPvpBonusProfile>(); }
    /// The player's team with him joined at that time and the team's chest record.
    static void LoadTeam(std::int64_t joinedAt, const std::string& pvpBonus) {
        // Copies the parsed object so that the chest can be added under its key. An empty pvpBonus
        // leaves the key out altogether, which stands for a team without a chest record.
        engine::ValueDict record =
            *engine::Json::Parse(R"({"id": 5012, "TeamMembers": [{"id": 7, "TeamEtc": "{\"jt\": )" +
                                 std::to_string(joinedAt) + R"(}"}]})")
                 .AsDict();
        if (!pvpBonus.empty())
            record.Set("PvpBonus", pvpBonus);
        ProfileMgr::Get<TeamProfile>()->LoadTeam(engine::Value(std::make_shared<engine::ValueDict>(record)));
    }
};

TEST_F(TeamPvpBonusTest, TheTeamsChestRecordIsReadAfreshEachTime) {
    LoadTeam(kMonday,
             R"({"dateFlag": "1113", "tag2": 2, "bId2": 6, "bonus2": "7:3", "players": {"7": "12", "8": 30}})");
    EXPECT_EQ(Bonus()->BoxId(), 7);
    EXPECT_EQ(Bonus()->BoxLevel(), 3);
    // The text "12" and the number 30 both count, which makes 42.
    EXPECT_EQ(Bonus()->GetValidTotalKills(), 42);
    EXPECT_TRUE(Bonus()->HasTeamPvpBonus());
    EXPECT_TRUE(Bonus()->IsPlayerCanReceive());

    // The kills read 4 afterwards, not 46: a new record replaces the old players rather than
    // adding to them.
    LoadTeam(kMonday, R"({"tag2": 2, "bonus2": "81", "players": {"7": 4}})");
    EXPECT_EQ(Bonus()->BoxId(), 0) << "a chest without its level is no chest";
    EXPECT_EQ(Bonus()->GetValidTotalKills(), 4);
    LoadTeam(kMonday, R"({"bonus2": "x:y", "players": {"7": 4}})");
    EXPECT_EQ(Bonus()->BoxId(), 0);
    EXPECT_EQ(Bonus()->GetTeamMemberKills(kMe), 4) << "a bad chest loses only the chest";

    LoadTeam(kMonday, "");
    EXPECT_EQ(Bonus()->teamStatusTag, 0);
    EXPECT_TRUE(Bonus()->teamMemberKills.empty());
    EXPECT_FALSE(Bonus()->HasTeamPvpBonus()) << "no closing window in an empty table";
    EXPECT_FALSE(Bonus()->IsPlayerCanReceive());
}

TEST_F(TeamPvpBonusTest, OnlyMembersWhoJoinedByMondayTakePart) {
    // Joining at exactly Monday 00:00 still counts, and one second later does not.
    LoadTeam(kMonday, "");
    EXPECT_TRUE(Bonus()->IsPlayerCanParticipate());
    LoadTeam(kMonday + 1, "");
    EXPECT_FALSE(Bonus()->IsPlayerCanParticipate());
    EXPECT_FALSE(TeamPvpBonusProfile::IsMemberCanParticipate(nullptr));
    // The join time is good here, so the team id of 0 is the only thing left to refuse him.
    LoadTeam(kMonday - 1, "");
    UserProfile::Inst().SetTeamId(0);
    EXPECT_FALSE(Bonus()->IsPlayerCanParticipate()) << "out of any team";
}

TEST_F(TeamPvpBonusTest, ARefusedClaimGivesTheChestBackUnlessTheServerSpokeMeanwhile) {
    // The team's chest has bId2 6 and the player's last one is bId 5, so it is still unclaimed.
    // Once currentBonusId is 6, IsReceived answers true.
    LoadTeam(kMonday, R"({"tag2": 2, "bId2": 6, "bonus2": "81:2", "players": {"7": 5}})");
    Bonus()->LoadProfile(R"({"bId": 5})");
    ASSERT_TRUE(Bonus()->IsPlayerCanReceive());
    // No server answers here: the claim is refused, and the chest can be opened again.
    Bonus()->RecieveBonus();
    EXPECT_EQ(Bonus()->currentBonusId, 5);
    EXPECT_TRUE(Bonus()->IsPlayerCanReceive());

    const JsonRPCResult refused(R"({"code": -1})");
    Bonus()->currentBonusId = 6;
    // The arguments are the answer, the id to go back to, and the load count at the time of the
    // claim. The count has not moved since, so the refusal puts 5 back.
    Bonus()->OnBonusAnswered(refused, 5, Bonus()->TeamEtcLoads());
    EXPECT_FALSE(Bonus()->IsReceived());
    Bonus()->currentBonusId = 6;
    // Must be read before LoadProfile, which moves the count on. The refusal then finds a newer
    // record than the claim knew and leaves its 6 in place.
    const std::int32_t atClaim = Bonus()->TeamEtcLoads();
    Bonus()->LoadProfile(R"({"bId": 6, "ks": 1})");
    Bonus()->OnBonusAnswered(refused, 5, atClaim);
    EXPECT_TRUE(Bonus()->IsReceived()) << "the newer record says it was received";
    Bonus()->currentBonusId = 6;
    Bonus()->OnBonusAnswered(JsonRPCResult(R"({"code": 0})"), 5, Bonus()->TeamEtcLoads());
    EXPECT_TRUE(Bonus()->IsReceived());
}

TEST_F(TeamPvpBonusTest, TheDailyCountStartsEachLocalDayAndStopsAtTheCap) {
    WriteConfig("teamPvpBonusLimit", R"({"open": {}, "close": {}, "lpp": 50})");
    // The stored day 1112 is not the clock's 1113, so the 48 kills are stale. Reading the count is
    // what clears it and moves the flag on, so GetKillsThisDay is not a pure getter.
    Bonus()->LoadProfile(R"({"md": "1112", "ks": 48})");
    EXPECT_EQ(Bonus()->GetKillsThisDay(), 0) << "yesterday's count";
    EXPECT_EQ(Bonus()->monthDayFlag, "1113");
    Bonus()->killsThisDay = 48;
    EXPECT_EQ(Bonus()->GetKillsThisDay(), 48);
    // 48 and 5 would make 53, and the limit lpp cuts that to 50.
    Bonus()->AddKillsThisDay(5);
    EXPECT_EQ(Bonus()->GetKillsThisDay(), 50);

    // Noon plus 13 hours is 01:00 on Tuesday, so the day changes although the clock stands still.
    UserProfile::Inst().SetZoom(13 * 3600); // already Tuesday at the player's place
    EXPECT_EQ(Bonus()->GetKillsThisDay(), 0);
    EXPECT_EQ(Bonus()->monthDayFlag, "1114");
}

TEST_F(TeamPvpBonusTest, AVersusBattleAddsItsKillsToTheChestUpToTheDailyCap) {
    // The week opens on Monday at 00:05 (UTC+8); the fixture's clock is Monday 20:00 there.
    WriteConfig("teamPvpBonusLimit", R"({"open": {"from": {"days": 0, "hours": 0, "minutes": 5},
        "to": {"days": 6, "hours": 12, "minutes": 0}}, "close": {}, "lpp": 50})");
    struct Case {
        const char* what;
        GameMode mode;
        bool friendly;
        std::int64_t joined;
        std::int32_t counted;
        std::int32_t kills;
        std::int32_t added;
    };
    // counted is the day's total before the battle. With 48 counted and a cap of 50, only 2 of 5
    // kills fit. The last three rows have room to spare and get 0 for another reason.
    const std::vector<Case> cases = {
        {"under the cap", GameMode::PVP_1v1, false, kMonday, 10, 5, 5},
        {"reaching the cap", GameMode::PVP_1v1, false, kMonday, 48, 5, 2},
        {"at the cap", GameMode::PVP_1v1, false, kMonday, 50, 5, 0},
        {"no kills", GameMode::PVP_1v1, false, kMonday, 0, 0, 0},
        {"a friendly battle", GameMode::PVP_1v1, true, kMonday, 0, 5, 0},
        {"joined this week", GameMode::PVP_1v1, false, kMonday + 60, 0, 5, 0},
        {"a campaign battle", GameMode::Map_Defence, false, kMonday, 0, 5, 0},
    };
    for (const Case& c : cases) {
        LoadTeam(c.joined, "");
        // The flag has to be the clock's day, or the count given here would be dropped as an old
        // one.
        Bonus()->LoadProfile(R"({"md": "1113", "ks": )" + std::to_string(c.counted) + "}");
        // The room manager is shared, so both settings are written for each case and none carries
        // over from the one before.
        GameRoomMgr::Inst()->SetGameMode(c.mode);
        GameRoomMgr::Inst()->IsFriendlyBattle = c.friendly;
        // Besides returning the kills that fit, the call books them into the day's count, as the
        // next check shows. A second call would add again.
        EXPECT_EQ(FightStatusDataMgr::CalcTeamChestContributeScore(c.kills), c.added) << c.what;
        EXPECT_EQ(Bonus()->GetKillsThisDay(), c.counted + c.added) << c.what;
    }
}

TEST_F(TeamPvpBonusTest, TheWindowsExcludeTheirEndsAndOpenWinsAnOverlap) {
    TeamPvpBonusCfgData table;
    table.LoadConfig(
        R"({"open": {"from": {"days": 0, "hours": 1, "minutes": 0}, "to": {"days": 5, "hours": 0, "minutes": 0}},
        "close": {"from": {"days": 4, "hours": 0, "minutes": 0}, "to": {"days": 6, "hours": 0, "minutes": 0}}})");
    EXPECT_EQ(table.KillsLimitPerDay(), 50);
    struct Case {
        double t;
        std::int32_t state;
        std::int32_t left;
    };
    // Times are seconds since the start of the week; state 1 is open, 2 closing, 0 neither. Open
    // runs from 3600 to 432000 and close from 345600 to 518400. At 3601 there are 428399 s left.
    // At 345610 both hold and open wins, with 86390 left. At 432000 open has ended, so close
    // answers with 86400.
    const std::vector<Case> cases = {{3600, 0, 0},          {3601, 1, 428399}, {4 * 86400 + 10, 1, 86390},
                                     {5 * 86400, 2, 86400}, {6 * 86400, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        std::int32_t state = -1, left = -1;
        table.StateAt(c.t, state, left);
        EXPECT_EQ(state, c.state) << c.t;
        EXPECT_EQ(left, c.left) << c.t;
    }
    // The fixture's clock is Monday 20:00 at UTC+8, inside the open window.
    EXPECT_TRUE(table.IsOpening());
    EXPECT_FALSE(table.IsClosing());
    table.LoadConfig(R"({"open": {"from": {"days": 0, "hours": 0, "minutes": 0}}})");
    EXPECT_FALSE(table.IsOpening()) << "a table without its closing window keeps both shut";
}

TEST_F(TeamPvpBonusTest, ChestLevelsByKills) {
    TeamChestRewardCfgData levels;
    // Level 3 stands before level 2, so a level has to be found by its rk and not by its place: 99
    // kills reach the 40 of level 2 but not the 100 of level 3.
    levels.LoadConfig(R"({"1": {"rk": 10, "JB_Num": 100, "XP_Num": 5}, "3": {"rk": 100, "JB_Num": "300", "XP_Num": 15},
        "2": {"rk": 40, "JB_Num": 200, "XP_Num": "many"}})");
    EXPECT_EQ(levels.GetMaxBonusLevel(), 3);
    EXPECT_EQ(levels.GetCfgList().front().first, 1);
    EXPECT_EQ(levels.GetCfgList().back().first, 2) << "the file's order is kept";
    const std::vector<std::pair<std::int32_t, std::int32_t>> byKills = {{0, 0},  {9, 0},   {10, 1},
                                                                        {99, 2}, {100, 3}, {5000, 3}};
    for (const auto& [kills, level] : byKills)
        EXPECT_EQ(levels.GetBonusLevel(kills), level) << kills;
    EXPECT_EQ(levels.GetMinKills(0), 0);
    EXPECT_EQ(levels.GetMinKills(4), TeamChestRewardCfgData::kUnreachable);
    // Level 2 needs 40 and level 1 needs 10, which leaves 30. The top level has no next one and
    // gives kUnreachable.
    EXPECT_EQ(levels.GetLevelUpNeedKills(1), 30);
    EXPECT_EQ(levels.GetLevelUpNeedKills(3), TeamChestRewardCfgData::kUnreachable);
    // 25 kills are 15 past level 1 on a stretch of 30, so half way. Negative kills are held at 0.
    EXPECT_FLOAT_EQ(levels.CalcBonusLevelProgress(25), 0.5f);
    EXPECT_FLOAT_EQ(levels.CalcBonusLevelProgress(-5), 0.0f);
    EXPECT_EQ(levels.GetNextLevelGold(0), 100);
    EXPECT_EQ(levels.GetNextLevelGold(3), 300) << "the top level names its own gold";
    EXPECT_EQ(levels.GetNextLevelChip(1), 0) << "a value that is no integer reads as 0";
    EXPECT_EQ(levels.GetRewardCfgItemByKillAmount(45)->goldAmt, 200);

    TeamChestRewardCfgData empty;
    empty.LoadConfig("{}");
    EXPECT_EQ(empty.GetBonusLevel(1000), 0);
    EXPECT_EQ(empty.GetMinKills(1), TeamChestRewardCfgData::kUnreachable);
    EXPECT_EQ(empty.GetNextLevelGold(0), 0);
    EXPECT_EQ(empty.GetNextLevelChip(0), 0);
}

TEST_F(TeamPvpBonusTest, TheTerritorySeasonRewardIsOfferedOnceToThoseWhoWereThere) {
    struct Case {
        const char* reward;
        const char* etc;
        std::int32_t rank;
    };
    // A rank is offered when the season has an id and a rank, rjt is earlier than tm, and rts is
    // not yet that id. An rts equal to the id gives -1, apart from the 0 for nothing to offer.
    // Joining at exactly tm is too late.
    const std::vector<Case> cases = {
        {R"({"id": 0, "tm": 500, "rk": 2})", R"({"rjt": 100})", 0},
        {R"({"id": 3, "tm": 500, "rk": 2})", R"({"rjt": 100, "rts": 2})", 2},
        {R"({"id": 3, "tm": 500, "rk": 2})", R"({"rjt": 100, "rts": 3})", -1},
        {R"({"id": 3, "tm": 500, "rk": 2})", R"({"rjt": 500})", 0},
        {R"({"id": 3, "tm": 500, "rk": 0})", R"({"rjt": 100})", 0},
    };
    for (const Case& c : cases) {
        Bonus()->LoadTerritorySeasonReward(std::string(c.reward));
        Bonus()->LoadProfile(std::string(c.etc));
        EXPECT_EQ(Bonus()->GetTerritorySeasonRewardRank(), c.rank) << c.reward << c.etc;
    }
    // A missing reward clears the season left by the last case instead of keeping it.
    Bonus()->LoadTerritorySeasonReward(std::nullopt);
    EXPECT_EQ(Bonus()->territorySeasonId, 0);
}

} // namespace
} // namespace Zarn
