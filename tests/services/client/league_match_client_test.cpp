#include "services/client/realtime_client_fixture.h"

#include "services/game/league/league_bracket.h"
#include "services/game/league/league_calendar.h"
#include "services/game/league/league_calls.h"
#include "services/game/league/league_store.h"
#include "services/realtime/group_hall.h"
#include "services/realtime/presence_board.h"
#include "services/relay/plugin/room_outcomes.h"
#include "services/relay/relay_roster.h"
#include "services/server_context.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/net/rpc_code.h"
#include "game/realtime/groups/group_mgr.h"

namespace {

using Zarn::CLGroupMgr;
using Zarn::Realtime::RealtimeMgr;
using Zarn::Services::LeagueSeason;

class LeagueMatch : public client_test::RealtimeClientTest {
protected:
    void SetUp() override {
        RealtimeClientTest::SetUp();
        Zarn::ProfileMgr::UnloadAll();
        Zarn::CfgDataCollection::UnloadAll();
    }

    /// Moves the server's clock to the morning window of the next qualifying day.
    void ToQualifyingMorning() {
        const std::int64_t now = LeagueSeason::LeagueClock(server.Clock().NowSeconds());
        LeagueSeason season = LeagueSeason::At(now);
        std::int64_t target = season.start + LeagueSeason::kDay + 3600;
        if (target <= now)
            target = season.End() + LeagueSeason::kDay + 3600;
        server.Clock().Advance((target - now) * 1000);
    }

    std::int64_t PlayerId() { return *Zarn::Services::PresenceBoard::PlayerIdOf(*RealtimeMgr::Inst()->ClientId); }

    void LoseOnServer(int times) {
        const std::int64_t player = PlayerId();
        server.Server().RunOnServerThread([&] {
            auto& context = server.Server().Context();
            Zarn::Services::LeagueStore store(context.Database());
            for (int i = 0; i < times; ++i)
                Zarn::Services::LeagueCalls::RecordQualifying(context, store, player, false);
        });
    }
};

// A qualifying challenge with nobody else waiting is matched with a computer pilot: the match
// group is made and matched, frozen against cancelling once the battle is announced, and left
// for the battle at the start, which the versus page still shows by the matched group.
TEST_F(LeagueMatch, AChallengeAloneIsMatchedWithAComputerPilotAndLeavesItsGroupForTheBattle) {
    ToQualifyingMorning();
    SignIn("cup-match-device-1");
    CLGroupMgr& cup = *CLGroupMgr::InstAC();

    const auto started =
        Await(CLGroupMgr::GroupAutoMatch(CLGroupMgr::kQualifyingMode, std::nullopt, std::nullopt, std::nullopt));
    ASSERT_TRUE(started.Success()) << started.ToString();
    ASSERT_TRUE(cup.CurrentGroup);
    EXPECT_EQ(cup.CurrentGroup->GameMode, CLGroupMgr::kQualifyingMode);
    EXPECT_EQ(cup.CurrentGroup->Id.size(), 32u);
    EXPECT_FALSE(Zarn::Realtime::GroupMgr::InstAC()->CurrentGroup) << "the cup's group is not the versus group";

    server.Clock().Advance(Zarn::Services::GroupHall::BotWaitMs);
    ASSERT_TRUE(RunUntil([&] { return cup.FreezePending(); })) << "the battle is announced";
    EXPECT_FALSE(cup.CurrentGroup->Cancelable);
    server.Clock().Advance(Zarn::Services::GroupHall::PrepareMs);
    ASSERT_TRUE(RunUntil([&] { return cup.MatchedGroup && !cup.CurrentGroup; }))
        << "the start leaves the group for the battle";
    EXPECT_TRUE(cup.MatchedGroup->MatchSuccess);
    EXPECT_FALSE(cup.FreezePending()) << "the start ends the cancel freeze";
    EXPECT_FALSE(Zarn::Realtime::GroupMgr::Inst()->LastStartedRoom()) << "the versus manager left the start alone";
}

// A start refused at the server (the day's three losses are used up) leaves the match group
// again: the challenge answers the refusal, and so does the next one, never "in a group".
TEST_F(LeagueMatch, ARefusedStartLeavesTheGroupSoTheNextChallengeIsJudgedAgain) {
    ToQualifyingMorning();
    SignIn("cup-match-device-2");
    LoseOnServer(3);
    CLGroupMgr& cup = *CLGroupMgr::InstAC();
    int left = 0;
    CLGroupMgr::OnLeaveGroupEvent.Add([&] { ++left; });

    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto refused =
            Await(CLGroupMgr::GroupAutoMatch(CLGroupMgr::kQualifyingMode, std::nullopt, std::nullopt, std::nullopt));
        EXPECT_EQ(refused.Code(), Zarn::LeagueCode::DailyLimit) << refused.ToString();
        EXPECT_FALSE(cup.CurrentGroup) << "attempt " << attempt;
    }
    EXPECT_EQ(left, 2);
    CLGroupMgr::OnLeaveGroupEvent.Clear();
}

// A scheduled group stage round of the player's, against one of the league's own pilots: he joins
// it before its hour, and at the hour the server sends him into its room, where a computer pilot
// flies the league pilot's seat; the room's outcome decides the round.
TEST_F(LeagueMatch, AJoinedGroupRoundIsFlownInItsRoomAtItsHourAndItsOutcomeDecidesIt) {
    ToQualifyingMorning();
    SignIn("cup-round-device-1");
    // A win in qualifying puts the pilot among the 32 of the group stage.
    server.Server().RunOnServerThread([&] {
        auto& context = server.Server().Context();
        Zarn::Services::LeagueStore store(context.Database());
        Zarn::Services::LeagueCalls::RecordQualifying(context, store, PlayerId(), true);
    });
    RealtimeMgr::Inst()->LogOut();
    const std::int64_t now = LeagueSeason::LeagueClock(server.Clock().NowSeconds());
    const LeagueSeason season = LeagueSeason::At(now);
    server.Clock().Advance((season.RoundTime(0, 1) - 600 - now) * 1000);
    Zarn::ProfileMgr::UnloadAll();
    Zarn::CfgDataCollection::UnloadAll();
    SignIn("cup-round-device-1");
    CLGroupMgr& cup = *CLGroupMgr::InstAC();
    ASSERT_TRUE(Await(cup.LoginAndSubsGroups(std::nullopt)).Success());
    const std::int32_t me = static_cast<std::int32_t>(PlayerId());
    std::shared_ptr<Zarn::CLGroup> round;
    for (const std::string& id : cup.CLGroupOrder)
        if (const auto& r = cup.CLGroups.at(id); !round && r->Stage % 10 == 1 && r->CanJoin(me))
            round = r;
    ASSERT_TRUE(round) << "the pilot plays a first round of the group stage";

    engine::ValueDict actor;
    actor.Set("149", std::string("C02"));
    ASSERT_TRUE(Await(cup.LoginAndJoinGroup(round->Id, actor)).Success());
    cup.CurrentCLGroup = cup.CLGroups.at(round->Id);
    EXPECT_EQ(cup.CLGroups.at(round->Id)->GetPlayerCount(), 1) << "the reply seats the pilot";

    server.Clock().Advance(601 * 1000);
    const std::string client = *RealtimeMgr::Inst()->ClientId;
    std::vector<std::string> rooms;
    ASSERT_TRUE(RunUntil([&] {
        server.Server().RunOnServerThread([&] { rooms = server.Server().Context().Roster().RoomsOf(client); });
        return !rooms.empty();
    })) << "the hour sends the pilot into the round's room";
    ASSERT_TRUE(RunUntil([&] { return !cup.CurrentCLGroup; })) << "the start leaves the round for the battle";

    server.Server().RunOnServerThread([&] {
        auto& context = server.Server().Context();
        // The pilot's camp scored 3, the other 1: red is the attacker's camp.
        const bool attacking = round->Attacker == me;
        Zarn::Services::RoomOutcomes::Tell(context, Zarn::Services::LeagueBracket::kGroupMode, rooms.front(),
                                           attacking ? 1 : 2, {attacking ? 3 : 1, attacking ? 1 : 3});
        Zarn::Services::LeagueStore store(context.Database());
        const auto decided = store.Record(season.id, round->BattleId);
        ASSERT_TRUE(decided);
        EXPECT_EQ(decided->state, Zarn::Services::LeagueBracket::kStateFinished);
        EXPECT_EQ(decided->winner, me) << "the room's winner wins the round";
        EXPECT_EQ(decided->attacker == me ? decided->attackerScore : decided->defenderScore, 3)
            << "the round keeps the score the winner flew";
        EXPECT_EQ(decided->attacker == me ? decided->defenderScore : decided->attackerScore, 1)
            << "and the score of the side that lost";
        EXPECT_EQ(decided->attacker == me ? decided->attackerPlane : decided->defenderPlane, "C02")
            << "the round keeps the plane the pilot joined with, which the series score counts";
    });
}

} // namespace
