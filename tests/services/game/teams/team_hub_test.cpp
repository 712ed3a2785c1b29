// The squadron's blueprint requests and donations, its gifts and its weekly chest on a real
// server, with real clients.
#include "services/game/teams/team_chest_cycle.h"
#include "services/game/teams/team_store.h"
#include "services/server_context.h"
#include "services/support/team_mate.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testing_support::Mate;
using testing_support::TestServer;

// Both constants are in seconds, like NowSeconds; the clock's Advance takes milliseconds, which is
// why its calls below multiply by 1000.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

/// The pilot's blueprints of a plane in his stored profile.
std::int32_t Blueprints(Mate& mate, const std::string& plane) {
    // The stored profile is read afresh on each call, so a count taken before a donation and one
    // taken after it can be compared.
    const engine::ValueDict profile = mate.Stored();
    if (!profile.Contains("Blueprint"))
        return 0;
    // The stock is JSON text inside the profile. Text that doesn't parse, or a plane with no
    // entry, counts as 0, just as a missing field does.
    const auto stock = engine::Json::TryParse(profile.At("Blueprint").ToString());
    const auto dict = stock ? stock->AsDict() : nullptr;
    return dict && dict->Contains(plane) ? dict->At(plane).ToInt32() : 0;
}

// Takes the first entry of the JSON list in OwnerPlanes, so the pilot must own at least one plane.
// The tests name no plane of their own and don't depend on which one a new pilot gets.
std::string FirstPlane(Mate& mate) {
    return engine::Json::Parse(mate.Stored().At("OwnerPlanes").ToString()).AsList()->Items().front().ToString();
}

/// Ann founds an open squadron and Bob joins it.
std::int64_t Squadron(Mate& ann, Mate& bob) {
    // A failed join is recorded and the test runs on, since the ASSERT macros can't be used in a
    // function that returns a value.
    const std::int64_t team = ann.Found("Gulls");
    EXPECT_EQ(bob.Code("TeamLogic:RequestJoinTeam", std::to_string(team)), 0);
    return team;
}

// Finds the member by id and parses the field under the key, which is itself JSON text within the
// team record. A member who is absent or lacks the field gives an empty dictionary.
engine::ValueDict MemberText(const engine::ValueDict& reply, const std::string& id, const char* key) {
    for (const engine::Value& member : *reply.At("Team").AsDict()->At("TeamMembers").AsList())
        if (member.AsDict()->At("id").ToString() == id && member.AsDict()->Contains(key))
            return *engine::Json::Parse(member.AsDict()->At(key).ToString()).AsDict();
    return {};
}

// Bob asks and Ann gives. One donation goes through, then variations of that same call are
// refused, with the stocks compared around them.
TEST(TeamHub, AMateDonatesABlueprintToARequestForItsGoldAndTheRulesRefuseTheRest) {
    TestServer server;
    Mate ann(server, "hub-ann");
    Mate bob(server, "hub-bob");
    Squadron(ann, bob);
    const std::string plane = FirstPlane(bob);
    // A fixed stock of 3 lets the test expect exactly 2 after the one donation.
    ann.Seed("Blueprint", "{\"" + plane + "\":3}");

    EXPECT_EQ(bob.Code("TeamLogic:DonationRequest", "\"" + plane + "\""), -52902) << "a new member waits an hour";
    // One second past the hour, so the wait is over on either side of the boundary.
    server.Clock().Advance((kHour + 1) * 1000);
    const auto asked = bob.Call("TeamLogic:DonationRequest", "\"" + plane + "\"");
    ASSERT_EQ(asked.At("code").ToInt32(), 0) << asked.At("errorMsg").ToString();
    const engine::ValueDict request = MemberText(asked, bob.IdText(), "DR");
    ASSERT_EQ(request.At("pcode").ToString(), plane);
    EXPECT_EQ(request.At("rn").ToInt32(), 0);
    // The request's time goes back to the server as the third argument of a donation. Together
    // with the plane and the asking pilot it picks out the request.
    const std::string time = request.At("rt").ToString();
    EXPECT_EQ(bob.Code("TeamLogic:DonationRequest", "\"" + plane + "\""), -52903) << "one request at a time";

    // Ann's gold and Bob's stock are noted before the donation, because the test does not set
    // either of them.
    const std::int32_t gold = ann.Stored().At("Gold").ToInt32();
    const std::int32_t bobBefore = Blueprints(bob, plane);
    const auto given = ann.Call("TeamLogic:Donation", "\"" + plane + "\"," + bob.IdText() + "," + time);
    ASSERT_EQ(given.At("code").ToInt32(), 0) << given.At("errorMsg").ToString();
    EXPECT_EQ(given.At("DonatePlaneCode").ToString(), plane);
    EXPECT_GT(given.At("Gold").ToInt32(), gold) << "a donation earns the giver gold";
    EXPECT_EQ(Blueprints(ann, plane), 2);
    EXPECT_EQ(Blueprints(bob, plane), bobBefore + 1);
    // The donation is counted in two places: "rn" on Bob's request and "tdn" on Ann's own donation
    // record.
    EXPECT_EQ(MemberText(given, bob.IdText(), "DR").At("rn").ToInt32(), 1);
    EXPECT_EQ(MemberText(given, ann.IdText(), "DN").At("tdn").ToInt32(), 1);

    struct Refusal {
        const char* what;
        Mate& who;
        std::string args;
        std::int32_t code;
    };
    // Every row changes one thing in the call that succeeded above: the giver, the request's time
    // or the plane.
    const Refusal refusals[] = {
        {"one's own request", bob, "\"" + plane + "\"," + bob.IdText() + "," + time, -52913},
        {"a request that is not there", ann, "\"" + plane + "\"," + bob.IdText() + ",12345", -52912},
        {"another plane than asked", ann, "\"ZZ99\"," + bob.IdText() + "," + time, -52912},
    };
    for (const Refusal& refusal : refusals) {
        // Ann's stock is read again before each refusal, so a blueprint lost in one row is
        // reported against that row.
        const std::int32_t before = Blueprints(ann, plane);
        EXPECT_EQ(refusal.who.Code("TeamLogic:Donation", refusal.args), refusal.code) << refusal.what;
        EXPECT_EQ(Blueprints(ann, plane), before) << refusal.what;
    }
    // The arguments are again those of the successful donation. The answer is about stock and not
    // the code for a missing request, so the request is still open after its first blueprint.
    ann.Seed("Blueprint", "{}");
    EXPECT_EQ(ann.Code("TeamLogic:Donation", "\"" + plane + "\"," + bob.IdText() + "," + time), -52915)
        << "a donation without stock";
    // Bob's own view of the request still counts one blueprint after four refused donations.
    EXPECT_EQ(MemberText(bob.Call("TeamLogic:GetTeam"), bob.IdText(), "DR").At("rn").ToInt32(), 1)
        << "nothing was given twice";
}

// A server pilot's gift arrives within the request call itself, so the stored stock and the stock
// in the reply must both include it.
TEST(TeamHub, ABlueprintAServerPilotGivesAtOnceStaysInTheRequestersStock) {
    TestServer server;
    Mate cal(server, "hub-cal-stock");
    const auto found = cal.Call("TeamLogic:SearchTeam", R"("Name","Skyhook",0,0,50,0)");
    ASSERT_EQ(found.At("code").ToInt32(), 0) << found.At("errorMsg").ToString();
    // A found team is a positional list with the team's id at index 4. Its text is passed on
    // unquoted as the argument of the join.
    const std::string team = found.At("SearchTeams").AsList()->Items().front().AsList()->Items().at(4).ToString();
    ASSERT_EQ(cal.Code("TeamLogic:RequestJoinTeam", team), 0);
    const std::string plane = FirstPlane(cal);
    // One second more than the request duration in the game's table, so the test follows the table
    // if that value changes.
    const std::int64_t wait = Zarn::CfgDataCollection::GetMiscCfgData()->DonationRequestDuration() + 1;
    server.Clock().Advance((kHour + 1) * 1000);
    // The server's pilots answer every other request: a few tries meet one of them.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // This must be read before the request, as the gift can already be in the stock when the
        // call returns.
        const std::int32_t before = Blueprints(cal, plane);
        const auto asked = cal.Call("TeamLogic:DonationRequest", "\"" + plane + "\"");
        ASSERT_EQ(asked.At("code").ToInt32(), 0) << asked.At("errorMsg").ToString();
        const std::int32_t given = MemberText(asked, cal.IdText(), "DR").At("rn").ToInt32();
        // With nothing given, the open request has to run out before another is accepted. The
        // added time grows with the attempt: wait + 1 second, then wait + 2, wait + 3 and wait +
        // 4.
        if (given == 0) {
            server.Clock().Advance((wait + attempt + 1) * 1000);
            continue;
        }
        EXPECT_EQ(Blueprints(cal, plane), before + given) << "what the pilot gave is kept";
        const auto stock = engine::Json::Parse(asked.At("Blueprint").ToString()).AsDict();
        ASSERT_NE(stock, nullptr) << "the reply carries the grown stock";
        EXPECT_EQ(stock->At(plane).ToInt32(), before + given);
        // The first gift ends the test; running through four attempts without one reaches the
        // failure below.
        return;
    }
    FAIL() << "no server pilot answered four requests";
}

TEST(TeamHub, AGiftOfTheServersOwnPilotsSharesOneShareToEachMateOnce) {
    TestServer server;
    Mate cal(server, "hub-cal");
    const auto found = cal.Call("TeamLogic:SearchTeam", R"("Name","Skyhook",0,0,50,0)");
    ASSERT_EQ(found.At("code").ToInt32(), 0) << found.At("errorMsg").ToString();
    const std::string team = found.At("SearchTeams").AsList()->Items().front().AsList()->Items().at(4).ToString();
    const auto joined = cal.Call("TeamLogic:RequestJoinTeam", team);
    ASSERT_EQ(joined.At("code").ToInt32(), 0) << joined.At("errorMsg").ToString();
    const auto gifts = cal.Call("TeamLogic:GetTeam").At("Team").AsDict()->At("TeamGift").AsList();
    // The null check comes first, so a reply without the list fails here and is not dereferenced.
    ASSERT_TRUE(gifts && gifts->Count() == 1) << "a seeded mate shares a gift a day";
    const engine::ValueDict gift = *gifts->Items().front().AsDict();
    const std::string id = gift.At("id").ToString();

    const std::int32_t diamonds = cal.Stored().At("Diamond").ToInt32();
    const auto taken = cal.Call("TeamLogic:ReceiveTeamGift", id);
    ASSERT_EQ(taken.At("code").ToInt32(), 0) << taken.At("errorMsg").ToString();
    // The reward's size is taken from the reply and then compared with the growth of the stored
    // diamonds, so no amount is fixed here.
    const auto reward = engine::Json::Parse(taken.At("@rwdResponse").ToString()).AsDict();
    EXPECT_GT(reward->At("diamond").ToInt32(), 0);
    EXPECT_EQ(cal.Stored().At("Diamond").ToInt32(), diamonds + reward->At("diamond").ToInt32());
    // Taking a share lowers "LC" by one and adds the taker's id to "RI".
    const auto after = *taken.At("Team").AsDict()->At("TeamGift").AsList()->Items().front().AsDict();
    EXPECT_EQ(after.At("LC").ToInt32(), gift.At("LC").ToInt32() - 1);
    EXPECT_NE(after.At("RI").ToString().find(cal.IdText()), std::string::npos);

    EXPECT_EQ(cal.Code("TeamLogic:ReceiveTeamGift", id), -52924) << "one share each";
    EXPECT_EQ(cal.Code("TeamLogic:ReceiveTeamGift", "999"), -52922);
    EXPECT_EQ(cal.Stored().At("Diamond").ToInt32(), diamonds + reward->At("diamond").ToInt32());
    // The same id was answered with -52924 a moment ago; once closed, the gift gets the code of an
    // unknown one, even for a pilot who had his share.
    server.Clock().Advance((kDay + 1) * 1000);
    EXPECT_EQ(cal.Code("TeamLogic:ReceiveTeamGift", id), -52922) << "a gift closes after a day";
}

/// Counts kills of a paid versus battle for the pilot, as the battle room's payment does.
void Kills(TestServer& server, Mate& mate, std::int32_t kills) {
    // The lambda refers to this function's arguments and callers look at the result straight
    // afterwards, so this relies on the work being finished when the call returns.
    server.Server().RunOnServerThread([&] {
        auto player = Zarn::Services::PlayerStore(server.Server().Context().Database()).Find(mate.link.pilot.userId);
        const Zarn::Services::HttpRequest none;
        // The user id has to be read here, before the next line moves the player into the call.
        // From then on the player to save is the call's own.
        Zarn::Services::GameCall call(server.Server().Context(), none, "OnlineBattleResult", {}, player->userId);
        call.SetPlayer(std::move(*player));
        // "Self" names the pilot's key under "Players". For 60 kills the text is
        // {"Self":"5","Players":{"5":{"k":60}}}.
        const auto status = engine::Json::Parse(R"({"Self":"5","Players":{"5":{"k":)" + std::to_string(kills) + "}}}");
        Zarn::Services::TeamChestCycle::CountBattle(call, *status.AsDict(), 1);
        server.Server().Context().Players().Save(call.Player());
    });
}

TEST(TeamHub, TheWeeksKillsSettleTheChestThatEachMemberWithKillsOpensOnce) {
    TestServer server;
    Mate ann(server, "chest-ann");
    Mate bob(server, "chest-bob");
    Squadron(ann, bob);
    // To the Tuesday after next Monday (UTC+8): both joined before that week began.
    const std::int64_t now = server.Clock().NowSeconds();
    // The Monday that began the current week at UTC+8. From a Wednesday at 10:00, adding 8 days
    // and subtracting now moves the clock 5 days and 14 hours, to Tuesday midnight.
    const auto monday =
        static_cast<std::int64_t>(Zarn::TimeUtil::GetMondayTimestamp(static_cast<double>(now), 8 * kHour));
    server.Clock().Advance((monday + 8 * kDay - now) * 1000);
    // Sixty kills are more than the 50 that the record is expected to hold, so the cap itself is
    // tested.
    Kills(server, ann, 60);
    const auto open = ann.Call("TeamLogic:GetTeam");
    const auto cycle = engine::Json::Parse(open.At("Team").AsDict()->At("PvpBonus").ToString()).AsDict();
    EXPECT_EQ(cycle->At("players").AsDict()->At(ann.IdText()).ToInt32(), 50) << "no more than the daily cap counts";
    EXPECT_EQ(ann.Code("MapLogic:ReceiveTeamPvpBonus"), -52932) << "the chest waits for the week's close";

    // To Sunday 14:00, inside the closing window.
    server.Clock().Advance((5 * kDay + 14 * kHour) * 1000);
    // Ann's gold is read just before the opening, so the increase checked below comes from the
    // chest.
    const std::int32_t gold = ann.Stored().At("Gold").ToInt32();
    const auto opened = ann.Call("MapLogic:ReceiveTeamPvpBonus");
    ASSERT_EQ(opened.At("code").ToInt32(), 0) << opened.At("errorMsg").ToString();
    EXPECT_GT(opened.At("Gold").ToInt32(), gold);
    EXPECT_TRUE(opened.Contains("TempChestContent"));
    const auto settled = engine::Json::Parse(opened.At("Team").AsDict()->At("PvpBonus").ToString()).AsDict();
    EXPECT_EQ(settled->At("tag2").ToInt32(), 2);
    EXPECT_EQ(settled->At("bonus2").ToString(), "81:2") << "50 stars reach the second level";
    EXPECT_EQ(ann.Code("MapLogic:ReceiveTeamPvpBonus"), -52933) << "once only";
    // The stored gold still equals the first opening's reply, so the refused second one paid
    // nothing.
    EXPECT_EQ(ann.Stored().At("Gold").ToInt32(), opened.At("Gold").ToInt32());
    // Bob asks inside the closing window, so here the code comes from his missing kills and not
    // from the day of the week.
    EXPECT_EQ(bob.Code("MapLogic:ReceiveTeamPvpBonus"), -52932) << "a member without kills has no share";
}

} // namespace
