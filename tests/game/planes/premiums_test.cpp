/*
 * Covers premiums from both sides: the table that describes what each one does and costs, and the
 * player's profile that says how long each still runs. The tests set the server clock with At and
 * feed profile text with Reply, then ask the profile for time left, activity and snapshots. Time
 * left is worked out from the clock at the moment of the question, so moving the clock changes the
 * answers of a profile already held, while a snapshot keeps its list until the next one is taken.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/progression/premiums_profile.h"

#include "game/data/profile_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {
namespace {

constexpr std::int64_t kT = 1700000000; // seconds

class PremiumsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Rows mix the accepted forms: time as a number or a string, affect as a fraction or a
        // percentage, and a cost of one or several resources. Types Attack and Armor share the
        // same 8% so that a mix-up of rows shows in the id or price instead.
        WriteConfig("premiumData", R"({"2": {"type": "Gold", "time": 86400, "affect": "50%", "cost": "diamond:60"},
                                      "3": {"type": "Attack", "time": "3600", "affect": 0.08, "cost": "ZS:80,JB:1000"},
                                      "4": {"type": "Armor", "time": 3600, "affect": "8%", "cost": "diamond:80"},
                                      "13": {"type": "Attack", "time": 604800, "affect": "8%", "cost": "diamond:300"}})");
    }
    // The clock takes milliseconds, while the tests count in seconds.
    void At(std::int64_t seconds) { timeManager->ResetServerTime(seconds * 1000); }
    static void Reply(const std::string& text) { UserProfile::Inst().ImportKey("Premiums", engine::Value(text)); }
};

TEST_F(PremiumsTest, TableRowsAndTheirLookups) {
    const auto table = CfgDataCollection::GetTextCfg<PremiumCfgData>();
    ASSERT_EQ(table->Premiums().size(), 4u);
    const auto attack = table->GetPremium(3);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Time, 3600);
    EXPECT_FLOAT_EQ(attack->Affect, 0.08f);
    EXPECT_EQ(attack->Price, (std::vector<ResCost>{{"ZS", 80}, {"JB", 1000}}));
    // Rows 3 and 13 are both of type Attack. A lookup by type gives row 3, so row 13 can only be
    // reached by its id.
    EXPECT_EQ(table->GetPremium(PremiumType::Attack)->Id, 3) << "the first row of the type";
    EXPECT_EQ(table->GetPremiumType(13), PremiumType::Attack);
    EXPECT_EQ(table->GetPremiumType(99), PremiumType::None);
    EXPECT_EQ(table->GetPremium(PremiumType::DamageReduce), nullptr);
    EXPECT_EQ(table->GetPremium(2)->ToString(), "[Premium: id=2, type=Gold, time=86400, affect=0.5]");
    EXPECT_EQ(PremiumCfgData::displayPremiums.front(), PremiumType::Attack);
    EXPECT_EQ(PremiumCfgData::displayPremiums.back(), PremiumType::DamageReduce);

    // An unknown type throws even though the row before it is good; no partial table is handed
    // out.
    WriteConfig("premiumData", R"({"1": {"type": "Gold", "time": 1, "affect": 1, "cost": "gold:1"},
                                  "2": {"type": "Speed", "time": 1, "affect": 1, "cost": "gold:1"}})");
    EXPECT_THROW(CfgDataCollection::GetTextCfg<PremiumCfgData>(), engine::Error);
}

TEST_F(PremiumsTest, TimeLeftRunsDownWithTheServerClock) {
    // 3600 s left as of kT, in both forms: time left '@' start, and the end time alone.
    struct Case {
        const char* value;
        std::int64_t now;
        float left;
    };
    const std::string withStart = std::to_string(3600) + "@" + std::to_string(kT);
    const std::string endOnly = std::to_string(kT + 3600);
    // The first form at kT + 600 gives 3600 - 600 = 3000, and the second gives the same from its
    // end time. Once the end has passed the result is held at 0 and does not go negative, as at kT
    // + 9000.
    for (const auto& c : {Case{withStart.c_str(), kT, 3600.0f}, Case{withStart.c_str(), kT + 600, 3000.0f},
                          Case{withStart.c_str(), kT + 3600, 0.0f}, Case{withStart.c_str(), kT + 9000, 0.0f},
                          Case{endOnly.c_str(), kT + 600, 3000.0f}, Case{"0@0", kT, 0.0f}, Case{"-5", 0, 0.0f}}) {
        Reply(std::string(R"({"3": ")") + c.value + "\"}");
        At(c.now);
        const auto premiums = ProfileMgr::PremiumsProfile();
        EXPECT_FLOAT_EQ(premiums->GetTimeLeft(PremiumType::Attack), c.left) << c.value << " at " << c.now;
        EXPECT_EQ(premiums->IsActive(PremiumType::Attack), c.left > 0.0f) << c.value << " at " << c.now;
        EXPECT_EQ(premiums->IsAnyActive(), c.left > 0.0f);
        // The reply has no entry "13". The id is turned into its type, Attack, and that type's
        // entry came in under "3".
        EXPECT_FLOAT_EQ(premiums->GetTimeLeft(13), c.left) << "an id reads the entry of its type";
    }
}

TEST_F(PremiumsTest, UnknownIdsLandUnderNoneAndBadMembersEndTheLoad) {
    At(kT);
    engine::LogCapture log;
    // "99" is not in the table and goes under None. "x" is no id and stops the load, so Gold's
    // "100" behind it is lost.
    Reply(R"({"99": "500", "4": "100@)" + std::to_string(kT) + R"(", "x": "1", "2": "100"})");
    const auto premiums = ProfileMgr::PremiumsProfile();
    EXPECT_FLOAT_EQ(premiums->GetTimeLeft(777), premiums->GetTimeLeft(PremiumType::None));
    EXPECT_TRUE(premiums->IsActive(PremiumType::Armor)) << "members before the bad one stay";
    EXPECT_FALSE(premiums->IsActive(PremiumType::Gold)) << "members after it are not read";
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(PremiumsTest, SnapshotHoldsWhatWasActiveAtTheStartOfTheBattle) {
    At(kT);
    const auto started = std::to_string(kT);
    // The entries come in the order 4, 2, 3, but the snapshot lists its ids in ascending order. Id
    // 3 has no time left and is not listed.
    Reply(R"({"4": "600@)" + started + R"(", "2": "600@)" + started + R"(", "3": "0@)" + started + R"("})");
    const auto premiums = ProfileMgr::PremiumsProfile();
    const auto snapshot = premiums->TakeSnapshoot();
    EXPECT_EQ(snapshot->ActivePremiums, (std::vector<std::int32_t>{2, 4}));
    EXPECT_TRUE(snapshot->Gold());
    EXPECT_TRUE(snapshot->Armor());
    EXPECT_FALSE(snapshot->Attack());

    // One second past the 600 that both premiums had.
    At(kT + 601);
    EXPECT_FALSE(premiums->IsAnyActive());
    EXPECT_EQ(premiums->Snapshot()->ActivePremiums, (std::vector<std::int32_t>{2, 4})) << "both ran out after it";
    // The new snapshot is written into the object that was handed out before, so the pointer taken
    // earlier now shows an empty list.
    UserProfile::Inst().TakeSnapshot();
    EXPECT_EQ(snapshot->ActivePremiums, std::vector<std::int32_t>{}) << "holders see the new snapshot";
    EXPECT_FALSE(PremiumSnapshot().Gold()) << "no list, no premium";
}

} // namespace
} // namespace Zarn
