/*
 * Checks the weapon price table, the weekend discount table and the discount answers of the
 * player's weapon profile. The fixture writes small config tables, and the tests then move the
 * server clock and import a "Weapon" reply, so each answer comes from table, time and player state
 * together. A table is fetched again after a config is rewritten, because parsing errors surface
 * at that fetch.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/weapons/weapon_discount_cfg_data.h"
#include "game/planes/weapons/weapon_price_cfg_data.h"
#include "game/planes/weapons/weapon_profile.h"

#include "game/data/profile_fixture.h"

#include <string>

namespace Zarn {
namespace {

// The window offsets count from Monday midnight, so with this base a test time reads directly as
// days into the week.
constexpr std::int64_t kMonday = 1699833600; // 2023-11-13 00:00:00 UTC
constexpr std::int64_t kDay = 86400;

class WeaponPricesTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // C4 and M4 share id 4 and differ only in type. C9 has a price below but no row here.
        WriteConfig("weaponProperty", R"({"C4": {"Type": "Cannon", "id": 4}, "C6": {"Type": "Cannon", "id": 6},
                                         "M4": {"Type": "Missile", "id": 4}})");
        // Amounts and costs come as numbers or as numeric strings, and both forms must parse. The
        // M9 row is a bare number, to reach the path of an unusable row.
        WriteConfig("weaponPrice", R"({"C4": {"Amt": "200", "CostType": "JB", "CostValue": 900},
                                      "C6": {"Amt": 150, "CostType": "ZS", "CostValue": "1"},
                                      "C9": {"Amt": 1, "CostType": "JB", "CostValue": 0}, "M9": 4})");
        Discount(1, 3);
    }
    // Rewrites the discount table with a given switch and purchase limit. The window runs from day
    // 5, 00:00 (Saturday) to day 6, 23:59 (Sunday). The t3 block is well formed, so a lookup that
    // finds nothing there is due to its name alone.
    void Discount(int open, int times) {
        WriteConfig("weaponDiscount", R"({"open": )" + std::to_string(open) + R"(, "times": )" + std::to_string(times) +
                                          R"(, "date": {"open": {"days": 5, "hours": 0, "minutes": 0},
                                                       "close": {"days": 6, "hours": 23, "minutes": 59}},
                                   "discount": {"t1": {"C4": {"amt": 200, "cst": 600, "dis": 7001},
                                                       "M4": {"amt": 10, "cst": "700", "dis": 7002}},
                                                "t2": {"C4": {"amt": 300, "cst": 900, "dis": 100}},
                                                "t3": {"C6": {"amt": 1, "cst": 1, "dis": 1}}}})");
    }
    // The server clock takes milliseconds, while the constants here are seconds.
    void At(std::int64_t seconds) { timeManager->ResetServerTime(seconds * 1000); }
    // The argument is spliced in unquoted, so it must itself be JSON text.
    static void Reply(const std::string& discount) {
        UserProfile::Inst().ImportKey("Weapon", engine::Value(R"({"C4": 1, "discount": )" + discount + "}"));
    }
};

TEST_F(WeaponPricesTest, PricePacksWithCanonicalCosts) {
    const auto table = CfgDataCollection::GetTextCfg<WeaponPriceCfgData>();
    const auto c4 = table->GetWeaponPrice("C4");
    ASSERT_NE(c4, nullptr);
    EXPECT_EQ(c4->Amount, 200);
    EXPECT_EQ(c4->Cost, ResCost("gold", 900));
    EXPECT_FALSE(c4->IsFree());
    EXPECT_FALSE(table->GetWeaponPrice("C6")->IsFree()) << "a cost of 1";
    EXPECT_TRUE(table->GetWeaponPrice("C9")->IsFree()) << "a cost of 0";
    EXPECT_EQ(c4->ToString(), "[WeaponPrice: code=C4, amount=200, cost=" + ResCost("gold", 900).ToString() + "]");
    // The capture has to be open before the lookup, since it is the lookup that logs the error.
    engine::LogCapture log;
    EXPECT_EQ(table->GetWeaponPrice("M9"), nullptr) << "a row that is no object gives none";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "M9 不存在"));

    // Damage to a whole table throws at the fetch, unlike the single bad row above, which only
    // makes its own lookup give null.
    WriteConfig("weaponPrice", "[]");
    EXPECT_THROW(CfgDataCollection::GetTextCfg<WeaponPriceCfgData>(), engine::Error);
    WriteConfig("weaponDiscount", R"({"open": 1})");
    EXPECT_THROW(CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>(), engine::Error) << "no date";
}

TEST_F(WeaponPricesTest, TheWeekendWindowIncludesBothEnds) {
    Reply(R"({"dtf": "t1", "dc": "C4", "pct": 0})");
    struct Case {
        std::int64_t now;
        bool open;
    };
    // The bounds hold to the second. The window opens 432000 s after Monday and closes after
    // 604740 s, so 431999 and 604741 are both outside. Day 12 is the Saturday of the following
    // week, which shows that the window repeats.
    for (const auto& c : {Case{kMonday + 5 * kDay - 1, false}, Case{kMonday + 5 * kDay, true},
                          Case{kMonday + 6 * kDay + 23 * 3600 + 59 * 60, true},
                          Case{kMonday + 6 * kDay + 23 * 3600 + 59 * 60 + 1, false}, Case{kMonday + 12 * kDay, true}}) {
        At(c.now);
        const auto weapons = ProfileMgr::WeaponProfile();
        EXPECT_EQ(weapons->IsInOpenPeriod(), c.open) << c.now;
        EXPECT_EQ(weapons->HasDiscountWeapon(), c.open) << c.now;
        EXPECT_EQ(weapons->IsDiscountWeapon("C4") != nullptr, c.open) << c.now;
    }
    // One minute into Saturday the time alone would pass, so only the switch can close the window
    // here.
    Discount(0, 3);
    At(kMonday + 5 * kDay + 60);
    EXPECT_FALSE(ProfileMgr::WeaponProfile()->IsInOpenPeriod()) << "discounts switched off";
    EXPECT_FALSE(ProfileMgr::WeaponProfile()->HasDiscountWeapon());
}

TEST_F(WeaponPricesTest, DiscountFollowsThePlayersKindWeaponAndPurchasesLeft) {
    At(kMonday + 5 * kDay + 3600);
    struct Case {
        const char* state;
        const char* code;
        int amount; // 0: no discount
    };
    // The limit is 3: a pct of 2 still leaves one cannon purchase and 3 leaves none, while pmt
    // does the same for missiles. The dtf value picks the block, so C4 gives 200 under t1 and 300
    // under t2. A weapon other than the player's dc or dm, a t3 flag or no flag gives no discount.
    for (const auto& c : {Case{R"({"dtf": "t1", "dc": "C4", "pct": 2})", "C4", 200},
                          Case{R"({"dtf": "t1", "dc": "C4", "pct": 3})", "C4", 0},
                          Case{R"({"dtf": "t2", "dc": "C4", "pct": 0})", "C4", 300},
                          Case{R"({"dtf": "t1", "dc": "C6", "dm": "M4", "pmt": 2})", "M4", 10},
                          Case{R"({"dtf": "t1", "dc": "C6", "dm": "M4", "pmt": 3})", "M4", 0},
                          Case{R"({"dtf": "t1", "dc": "C6"})", "C4", 0}, Case{R"({"dtf": "t3", "dc": "C6"})", "C6", 0},
                          Case{R"({"dc": "C4"})", "C4", 0}}) {
        Reply(c.state);
        const auto found = ProfileMgr::WeaponProfile()->IsDiscountWeapon(c.code);
        EXPECT_EQ(found != nullptr ? found->amount : 0, c.amount) << c.state << " buying " << c.code;
    }
    // Nine purchases are far past the limit of 3, yet the two getters still return their rows.
    // Code that sells at a discount therefore needs IsDiscountWeapon, which does apply the limit.
    Reply(R"({"dtf": "t1", "dc": "C4", "dm": "M4", "pct": 9})");
    const auto weapons = ProfileMgr::WeaponProfile();
    ASSERT_NE(weapons->GetDiscountCannon(), nullptr) << "without the limit";
    EXPECT_EQ(weapons->GetDiscountCannon()->costValue, 600);
    EXPECT_EQ(weapons->GetDiscountMissile()->costValue, 700);
    EXPECT_FLOAT_EQ(weapons->GetDiscountMissile()->display, 7002.0f);
    EXPECT_TRUE(weapons->HasDiscountWeapon());
    const auto table = CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>();
    EXPECT_EQ(table->FindWeaponDiscountInfo("", "C4"), nullptr);
    EXPECT_EQ(table->FindWeaponDiscountInfo("t3", "C6"), nullptr) << "only t1 and t2 are read";
    EXPECT_EQ(table->PurchaseLimitTimes(), 3);
    EXPECT_EQ(table->OpenOffset(), 5 * kDay);
    EXPECT_EQ(table->CloseOffset(), 6 * kDay + 23 * 3600 + 59 * 60);
}

} // namespace
} // namespace Zarn
