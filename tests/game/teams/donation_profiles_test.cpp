/*
 * Checks the rules for requesting blueprints from a team and for giving them, and how a request
 * row shows its progress. The fixture signs a player in, writes the limits as configs, puts him in
 * a team with one mate and gives him a stock; the tests then load JSON records into the profiles
 * and compare their answers with the fixed clock. Most profiles under test are local objects, but
 * the team, the stock and the signed-in user are shared, so configs, join time and stock must be
 * set before a rule is asked.
 */
#include "game/teams/donation/donation_profile.h"
#include "game/teams/donation/donation_request_profile.h"

#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/teams/hub/team_donation_request_item.h"
#include "game/teams/team_profile.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

constexpr std::int64_t kNow = 1699876800; // the fixture's server clock, Monday 12:00 UTC
// Must match the first member id in Join's text, whose entry carries the player's join time.
constexpr std::int32_t kMe = 7;
constexpr std::int32_t kMate = 8;
// The same number is written out as a key in the JSON records below, which file gifts under
// requester, request time and plane. Changing only one of them makes those lookups miss.
constexpr std::int64_t kRequestTime = 1699870000;

// Rank 1 (no medals) may give 3 blueprints of class A to one request and 4 donations a period;
// one A blueprint weighs 2 of them, one C blueprint 1. Class B may not be given at all.
class DonationProfilesTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(kMe);
        UserProfile::Inst().SetTeamId(0); // the team of an earlier player is not his
        // The waits are in seconds: 3600 before a newcomer may give, 7200 before he may ask, 28800
        // between two requests and 86400 for a donation period.
        WriteConfig("miscCfg", R"({"DonationDuration": 86400, "NewTeamDonationLimit": 3600,
            "NewTeamRequestLimit": 7200, "DonationRequestDuration": 28800, "AccBpDonateAdd": 0.5})");
        WriteConfig("rankEtcData", R"({"1": {"minMedal": 0, "bpDon": {"A": 3, "C": 5, "dl": 4}}})");
        WriteConfig("planeEtcInfo", R"({
 "id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|scale|tps|eps|iBp|bp|reCost|date|sellGold|secBuyCost|devCharScale|scoreFix",
 "A03": "A03|1|A|Blance|301|0|unlock|level|15|gold:60000|diamond:700|0|4|4|0|0.1|gold:6000|1970-01-01|18000|gold:60000|3|28",
 "B01": "B01|1|B|Blance|201|0|unlock|level|10|gold:20000|diamond:300|0|4|4|0|0.1|gold:2000|1970-01-01|6000|gold:20000|3|20",
 "C01": "C01|1|C|Blance|101|0|unlock|level|1|gold:1000|diamond:10|0|4|4|0|0.1|gold:100|1970-01-01|300|gold:1000|3|10"})");
        WriteConfig("planeUpgradeData", R"({"blueprint": {}, "maxBlueprint": {}, "gold": {}, "exp": {},
            "exchangeGold": {}, "donationGold": {"A": 40}, "donationEqualNum": {"A": 2, "C": 1}, "maxLevel": {}})");
        WriteConfig("expData", R"({"1": 0})");
        // A day ago is past both newcomer waits, so a test that does not call Join itself is
        // stopped by neither.
        Join(kNow - 86400);
        ProfileMgr::BlueprintProfile()->LoadProfile(R"({"A03": 2, "C01": 1})");
    }
    /// The player's team, with him joined at that time.
    static void Join(std::int64_t joinedAt) {
        // TeamEtc is JSON text inside the JSON, hence the escaped quotes, and its jt is the join
        // time. Loading again replaces the earlier time, which lets a loop call this once per
        // case.
        ProfileMgr::Get<TeamProfile>()->LoadTeam(
            engine::Json::Parse(R"({"id": 5012, "TeamMembers": [{"id": 7, "TeamEtc": "{\"jt\": )" +
                                std::to_string(joinedAt) + R"(}"}, {"id": 8}]})"));
    }
    static DonationRequestProfile Request(const std::string& text) {
        DonationRequestProfile request;
        request.LoadProfile(text);
        return request;
    }
    static DonationProfile Donations(const std::string& text) {
        DonationProfile donations;
        donations.LoadProfile(text);
        return donations;
    }
};

TEST_F(DonationProfilesTest, ARequestIsValidWhileItCanTakeMoreAndABadTextKeepsIt) {
    DonationRequestProfile request = Request(R"({"rt": 100, "pcode": "A03", "rn": 4, "lt": 5, "tmid": 5012})");
    EXPECT_TRUE(request.IsValid());
    request.LoadProfile("[1]");
    EXPECT_EQ(request.PlaneCode, "A03") << "a text that is no object changes nothing";
    // An object is read as a whole, so the absent pcode is emptied, unlike after the array above.
    // With rn equal to lt, 5 of 5, the request can take no more.
    request.LoadProfile(R"({"rt": 100, "rn": 5, "lt": 5})");
    EXPECT_FALSE(request.IsValid());
    EXPECT_EQ(request.PlaneCode, "") << "a missing key reads as its default";
    EXPECT_FALSE(Request("{}").IsValid()) << "no request: nothing to receive";
}

TEST_F(DonationProfilesTest, PostingWaitsForTheNewcomerTimeThenForTheRequestInterval) {
    struct Case {
        std::int64_t joined;
        std::int64_t lastRequest;
        bool allowed;
        std::int32_t reason;
        std::int64_t cooling;
    };
    // Reason 1 is the newcomer wait and 2 the request interval. The cooling time is the longer of
    // the two waits: in the last row 200 s and 27800 s are left, so 27800 is expected even though
    // the reason names the newcomer wait. A last request at 0 is long past and adds no wait.
    const std::vector<Case> cases = {
        {kNow - 7200, 0, true, 0, 0},                // the newcomer wait ends exactly now
        {kNow - 7199, 0, false, 1, 1},               // one second short of it
        {kNow - 86400, kNow - 28800, true, 0, 0},    // the interval ends exactly now
        {kNow - 86400, kNow - 28000, false, 2, 800}, // 800 s of the interval left
        {kNow - 7000, kNow - 1000, false, 1, 27800}, // both run: the newcomer rule speaks first
    };
    for (const Case& c : cases) {
        Join(c.joined);
        const DonationRequestProfile request = Request(R"({"rt": )" + std::to_string(c.lastRequest) + "}");
        // Starts at a value that no case expects, so an allowed call has to write the 0 itself.
        std::int32_t reason = -1;
        EXPECT_EQ(request.CanRequest(reason), c.allowed) << c.joined << " " << c.lastRequest;
        EXPECT_EQ(reason, c.reason) << c.joined << " " << c.lastRequest;
        EXPECT_EQ(request.RequestCoolingTime(), c.cooling) << c.joined << " " << c.lastRequest;
    }
}

TEST_F(DonationProfilesTest, GivingStopsAtTheFirstRuleThatFails) {
    struct Case {
        const char* record;
        std::int32_t requester;
        const char* plane;
        std::int64_t joined;
        std::int32_t reason;
    };
    const std::string dt = std::to_string(kNow - 60);
    // Reason 1 is the player's own request, 2 the newcomer wait, 3 an allowance used up, 4 a class
    // or plane that cannot be given, 5 too little allowance left for the plane's weight, and 6 the
    // limit for this one request. With dn at 3, an A plane would need 3 + 2 = 5 of 4 and fails,
    // while a C plane needs 3 + 1 = 4 and passes. A count stored as text, "3", is read like a
    // number.
    const std::vector<Case> cases = {
        {"{}", kMe, "A03", kNow - 86400, 1},
        {"{}", kMate, "A03", kNow - 3599, 2},
        {R"({"dt": DT, "dn": 4})", kMate, "A03", kNow - 86400, 3},
        {"{}", kMate, "B01", kNow - 86400, 4},
        {"{}", kMate, "X99", kNow - 86400, 4},
        {R"({"dt": DT, "dn": 3})", kMate, "A03", kNow - 86400, 5},
        {R"({"dt": DT, "dn": 2})", kMate, "A03", kNow - 86400, 0}, // 2 + 2 is exactly the allowance
        {R"({"dt": DT, "dn": 3})", kMate, "C01", kNow - 86400, 0},
        {R"({"8": {"1699870000": {"A03": "3"}}})", kMate, "A03", kNow - 86400, 6},
        {R"({"8": {"1699870000": {"A03": 2}}})", kMate, "A03", kNow - 86400, 0},
        {R"({"dt": 1, "dn": 4})", kMate, "A03", kNow - 86400, 0}, // the period ran out long ago
    };
    for (const Case& c : cases) {
        Join(c.joined);
        std::string text = c.record;
        // The time is computed, so the literals carry DT in its place. The search is
        // case-sensitive and leaves the dt key alone, and a record without the mark stays as it
        // is.
        if (const auto at = text.find("DT"); at != std::string::npos)
            text.replace(at, 2, dt);
        const DonationProfile donations = Donations(text);
        std::int32_t reason = -1;
        EXPECT_EQ(donations.CanDonation(c.requester, kRequestTime, c.plane, reason), c.reason == 0) << text << c.plane;
        EXPECT_EQ(reason, c.reason) << text << " " << c.plane;
    }
    // The stock is emptied only after the loop because the allowed cases need blueprints. The last
    // case left the join time a day back, so the newcomer rule does not answer first.
    ProfileMgr::BlueprintProfile()->LoadProfile(R"({"A03": 0})");
    std::int32_t reason = -1;
    EXPECT_FALSE(Donations("{}").CanDonation(kMate, kRequestTime, "A03", reason));
    EXPECT_EQ(reason, 7) << "no blueprint of the plane in stock";
}

TEST_F(DonationProfilesTest, AGiftIsRecordedAgainstItsRequestAndTakenFromTheStock) {
    // The stock belongs to the player and not to a donation profile, so the gift made through
    // fresh also lowers what known can give: 2 blueprints of A03, then 1, then 0.
    const auto stock = ProfileMgr::BlueprintProfile();
    DonationProfile fresh;
    EXPECT_TRUE(fresh.Donation("A03", kMate, kRequestTime)) << "no record yet: one is made";
    EXPECT_EQ(fresh.GetDonationCount(kMate, kRequestTime, "A03"), 1);
    EXPECT_EQ(fresh.DonationNum, 1);
    EXPECT_EQ(stock->GetOwnBlueprint("A03"), 1);

    DonationProfile known = Donations(R"({"dn": 1, "tdn": 5, "8": {"1699870000": {"A03": 1}}})");
    EXPECT_TRUE(known.Donation("A03", kMate, kRequestTime));
    EXPECT_EQ(known.GetDonationCount(kMate, kRequestTime, "A03"), 2);
    EXPECT_EQ(known.TotalDonationNum, 6);
    EXPECT_EQ(stock->GetOwnBlueprint("A03"), 0);

    EXPECT_FALSE(known.Donation("A03", kMate, kRequestTime)) << "the stock is empty";
    EXPECT_EQ(known.GetDonationCount(kMate, kRequestTime, "A03"), 2);
    EXPECT_EQ(known.TotalDonationNum, 6);
    EXPECT_FALSE(known.Donation("C01", kMate, kRequestTime)) << "the request was for another plane";
    EXPECT_EQ(stock->GetOwnBlueprint("C01"), 1) << "nothing taken";
    EXPECT_TRUE(known.Donation("C01", 9, 5)) << "a new request starts its entry";
    EXPECT_EQ(known.GetDonationCount(9, 5, "C01"), 1);
    EXPECT_EQ(stock->GetOwnBlueprint("C01"), 0);
}

TEST_F(DonationProfilesTest, CountersOfPastPeriodsAndCyclesReadAsZero) {
    const auto load = [](std::int64_t lastDonation, const std::string& weekly) {
        return Donations(R"({"dt": )" + std::to_string(lastDonation) + R"(, "dn": 3, "tdn": 8, "twdn": )" + weekly +
                         "}");
    };
    EXPECT_EQ(load(kNow - 86400, "{}").DonationNum, 3) << "exactly one period ago still counts";
    EXPECT_EQ(load(kNow - 86401, "{}").DonationNum, 0);
    const std::string before = std::to_string(kNow - 100), after = std::to_string(kNow + 100);
    // The rt inside twdn is the time at which the count lapses: once it is behind the clock, the
    // stored 3 reads as 0.
    EXPECT_EQ(load(kNow, R"({"n": 3, "t": 1, "rt": )" + before + "}").TeamDonationNum, 0) << "counted before the reset";
    EXPECT_EQ(load(kNow, R"({"n": 3, "t": 1, "rt": )" + after + "}").TeamDonationNum, 3) << "the reset is still ahead";
    EXPECT_EQ(load(kNow, "5").TeamDonationNum, 0);

    DonationProfile kept = load(kNow, "{}");
    kept.LoadProfile("broken");
    EXPECT_EQ(kept.TotalDonationNum, 8) << "a bad text keeps the counters";
    EXPECT_EQ(kept.RawRecord(), nullptr) << "and drops the record";
    EXPECT_EQ(kept.GetDonationCount(kMate, kRequestTime, "A03"), 0);
    // Noon of the server's day: half a day of the period is left.
    EXPECT_EQ(kept.DonationCoolingTime(), 43200);
}

TEST_F(DonationProfilesTest, ARequestRowFollowsTheSquadronsRecordOfItsRequestOnceADonationIsAnswered) {
    // The request as it was posted, with 1 of 2 received. The row starts from these numbers, and
    // SenderId and RequestTime tie it to the mate's record that it follows later.
    auto message = std::make_shared<engine::ValueDict>();
    message->Set("SenderId", kMate);
    message->Set("RequestTime", kRequestTime);
    message->Set("PlaneCode", "C01");
    message->Set("Limit", 2);
    message->Set("ReceiveNum", 1);
    auto& row = engine::GameObject::Create("Row").AddComponent<ZarnGUI::TeamDonationRequestItem>();
    row.SetUp(message);
    ASSERT_EQ(row.ProgressText(), "1/2");

    // A reference into the shared team profile, so each call of record changes what the row finds
    // at its next Refresh.
    DonationRequestProfile& request = ProfileMgr::Get<TeamProfile>()->TeamMembers[kMate].DonationRequestProfile;
    const auto record = [&request](std::int64_t asked, std::int32_t received) {
        request.LoadProfile(R"({"rt":)" + std::to_string(asked) + R"(,"pcode":"C01","rn":)" + std::to_string(received) +
                            R"(,"lt":2})");
    };
    record(kRequestTime, 2);
    row.Refresh();
    EXPECT_EQ(row.ProgressText(), "2/2") << "the donation the reply's record counts shows on the row";
    EXPECT_FLOAT_EQ(row.Progress(), 1.0f);

    // The same mate, but asked 60 s later: the times no longer match, so the row keeps its 2/2 and
    // does not drop to 0/2.
    record(kRequestTime + 60, 0);
    row.Refresh();
    EXPECT_EQ(row.ProgressText(), "2/2") << "the mate's next request is not this row's";
}

} // namespace
} // namespace Zarn
