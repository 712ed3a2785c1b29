/*
 * Tests the arithmetic of prices and holdings: reading costs from text, finding what is missing,
 * pricing it in diamonds and deciding whether the player can pay. Most checks pass in a holding
 * written in the test, so the sums do not depend on a player; one test leaves it out and reads the
 * real profiles. The rates come from the table written by the fixture, and the tests of plain text
 * and ids do without it.
 */
#include "engine/base/log.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/store/res_helper.h"
#include "tests/game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using Zarn::ResCost;
using Zarn::ResHelper;
using Costs = std::vector<ResCost>;

namespace {

/// A holding written out in the test.
class Holding : public Zarn::IResAmountSource {
public:
    // The map is taken by value and moved in, and the constructor is not explicit.
    Holding(std::map<std::string, std::int32_t, std::less<>> amounts) : _amounts(std::move(amounts)) {}
    // An id that is not listed counts as 0. The map's std::less<> allows the search by string_view
    // without building a string.
    std::int32_t GetResAmount(std::string_view resId) const override {
        ++reads;
        const auto found = _amounts.find(resId);
        return found != _amounts.end() ? found->second : 0;
    }
    // Counts the lookups, so that a test can tell whether a holding was read again. It is mutable
    // because GetResAmount is const.
    mutable int reads = 0;

private:
    std::map<std::string, std::int32_t, std::less<>> _amounts;
};

class ResHelperTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Gold 100 a diamond, chips 10, team money 4; gears as their id says.
        WriteConfig("miscCfg", R"({"DM_Gold": 100, "DM_T1": 10, "DM_B2": 2.5, "DM_TeamMoney": 4})");
    }
};

// Exactly two parts are needed for an amount: "gold" alone gives the "none" cost, and "a:5:6"
// keeps its id but gets 0, not 5. The id "ZS" is kept as written, as reading a cost does not apply
// the aliases.
TEST(ResCostTest, TextForm) {
    struct Case {
        const char* text;
        ResCost expected;
    } cases[] = {
        {"gold:100", {"gold", 100}}, {"gold:abc", {"gold", 0}}, {"gold", {"none", 0}},
        {"", {"none", 0}},           {"a:5:6", {"a", 0}},       {"ZS:3", {"ZS", 3}},
    };
    engine::LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(ResCost::FromString(c.text), c.expected) << c.text;
    EXPECT_EQ(ResCost("diamond", 120).ToString(), "diamond:120");
}

// Aliases match by exact case, so "zs" stays as it is while "ZS" becomes "diamond".
// GetCostCategory does not resolve them, which is why "ZS" has no category here: unify an id
// before asking for its category.
TEST(ResHelperIdsTest, AliasesAndCategories) {
    EXPECT_EQ(ResHelper::UnifyResId("ZS"), "diamond");
    EXPECT_EQ(ResHelper::UnifyResId("R-XP"), "T1");
    EXPECT_EQ(ResHelper::UnifyResId("TX-202"), "AV-203");
    for (const char* unchanged : {"JB-2", "JB-4", "zs", "LTJZ_A"})
        EXPECT_EQ(ResHelper::UnifyResId(unchanged), unchanged);

    using Zarn::CostCategory;
    const std::pair<const char*, CostCategory> categories[] = {
        {"gold", CostCategory::Gold}, {"diamond", CostCategory::Diamond},  {"B3", CostCategory::Parts},
        {"T1", CostCategory::Chip},   {"AX", CostCategory::MysteriousMat}, {"P3", CostCategory::PrototypeModules},
        {"CKey", CostCategory::None}, {"ZS", CostCategory::None},          {"", CostCategory::None},
        {"E1", CostCategory::None},
    };
    for (const auto& [id, category] : categories)
        EXPECT_EQ(ResHelper::GetCostCategory(id), category) << id;

    std::string id;
    // Starting at -1 shows that the call writes the amount even when the text has none. Unlike a
    // cost, a reward text with a third part still gives its second part, 12.
    std::int32_t amount = -1;
    ResHelper::ParseRewardString("ZS:12:3", id, amount);
    EXPECT_EQ(id, "ZS");
    EXPECT_EQ(amount, 12);
    ResHelper::ParseRewardString("gold", id, amount);
    EXPECT_EQ(id, "gold");
    EXPECT_EQ(amount, 0);
    ResHelper::ParseRewardString("gold:x", id, amount);
    EXPECT_EQ(amount, 0);
}

TEST_F(ResHelperTest, DiamondPriceOfWhatIsMissing) {
    const std::pair<ResCost, std::int32_t> cases[] = {
        {{"gold", 250}, 3},    {{"gold", 200}, 2},  {{"gold", 0}, 0},    {{"gold", -5}, 0},  {{"diamond", 7}, 7},
        {{"T1", 11}, 2},       {{"B2", 5}, 2},      {{"B2", 6}, 3},      {{"moneyT", 9}, 3}, {{"AX", 1}, 999999},
        {{"CKey", 1}, 999999}, {{"P1", 1}, 999999}, {{"A1", 1}, 999999}, // no constant in the table: never bought
    };
    for (const auto& [cost, price] : cases)
        EXPECT_EQ(ResHelper::CalDiamondForMissing(cost.CostType, cost.CostValue), price) << cost.ToString();
    EXPECT_EQ(ResHelper::CalDiamondForMissing(Costs{{"gold", 250}, {"T1", 10}, {"diamond", 4}}), 3 + 1 + 4);
}

TEST_F(ResHelperTest, MissingCostUsesUpTheHoldingEntryByEntry) {
    std::int32_t diamond = -1;
    const Holding hundredGold({{"gold", 100}});
    // The first 80 leaves 20 of the 100, so the second is 60 short, and the two entries give one
    // missing entry of 60.
    EXPECT_EQ(ResHelper::MissingCost({{"gold", 80}, {"gold", 80}}, diamond, hundredGold), (Costs{{"gold", 60}}));
    EXPECT_EQ(diamond, 0);
    EXPECT_EQ(hundredGold.reads, 1); // each holding is read once per check

    EXPECT_EQ(ResHelper::MissingCost({{"diamond", 50}, {"gold", 1000}}, diamond, Holding({{"diamond", 60}})),
              (Costs{{"gold", 1000}}));
    // The output is the number of diamonds the price itself takes, 50 of the 60 held. With 40 held
    // the diamond entry is 10 short, so it is listed as missing and the output is 0.
    EXPECT_EQ(diamond, 50);
    EXPECT_EQ(ResHelper::MissingCost({{"diamond", 50}, {"gold", 1000}}, diamond, Holding({{"diamond", 40}})),
              (Costs{{"diamond", 10}, {"gold", 1000}}));
    EXPECT_EQ(diamond, 0);
}

// Worked out by hand, gold at 100 a diamond:
// - 100 gold held, (gold 80, gold 80): the second entry finds 20 left, 60 short; unpayable in gold.
//   With diamonds, 60 gold costs 1 diamond.
// - 0 gold, (gold 1000, diamond 50): the diamond entry takes 50 of the diamonds held and the
//   1000 gold costs 10 more, so 60 are needed; 55 do not pay it, 60 do.
TEST_F(ResHelperTest, AffordabilityCountsEveryEntryAndTheDiamondEntriesInFull) {
    // The last two flags are the expected answers without and with diamonds filling the gaps. Two
    // diamond entries of 30 need 60, so 50 held fail either way. The unbuyable entry is priced at
    // 999999, more than the 900000 held, and so fails as well.
    struct Case {
        const char* what;
        Costs costs;
        std::map<std::string, std::int32_t, std::less<>> held;
        bool withoutDiamonds;
        bool withDiamonds;
    } cases[] = {
        {"empty list", {}, {}, true, true},
        {"one entry covered", {{"gold", 100}}, {{"gold", 100}}, true, true},
        {"two entries of one id over the holding", {{"gold", 80}, {"gold", 80}}, {{"gold", 100}}, false, false},
        {"the shortfall bought", {{"gold", 80}, {"gold", 80}}, {{"gold", 100}, {"diamond", 1}}, false, true},
        {"diamond entry eats the diamonds", {{"gold", 1000}, {"diamond", 50}}, {{"diamond", 55}}, false, false},
        {"diamonds for both", {{"gold", 1000}, {"diamond", 50}}, {{"diamond", 60}}, false, true},
        {"diamond entry short too", {{"gold", 1000}, {"diamond", 50}}, {{"diamond", 10}}, false, false},
        {"two diamond entries", {{"diamond", 30}, {"diamond", 30}}, {{"diamond", 50}}, false, false},
        {"unbuyable", {{"AX", 1}}, {{"diamond", 900000}}, false, false},
    };
    for (const Case& c : cases) {
        const Holding held(c.held);
        EXPECT_EQ(ResHelper::IsResEnough(c.costs, false, held), c.withoutDiamonds) << c.what;
        EXPECT_EQ(ResHelper::IsResEnough(c.costs, true, held), c.withDiamonds) << c.what;
    }
}

TEST_F(ResHelperTest, PlayerHoldingsComeFromTheProfiles) {
    auto& user = Zarn::UserProfile::Inst();
    user.SetGold(150);
    user.SetDiamond(3);
    // Credit diamonds are set to 0 so that the 3 set above are the whole amount the sums below
    // rely on.
    user.SetCreditDiamond(0);
    Zarn::ProfileMgr::MiscResProfile()->LoadProfile(R"({"CJJB": 4})");
    EXPECT_EQ(ResHelper::GetResAmount("gold"), 150);
    EXPECT_EQ(ResHelper::GetResAmount("diamond"), 3);
    EXPECT_EQ(ResHelper::GetResAmount("CJJB"), 4);
    EXPECT_EQ(ResHelper::GetResAmount("JB"), 0); // ids are taken as given
    EXPECT_TRUE(ResHelper::IsResEnough("gold", 150, false));
    EXPECT_FALSE(ResHelper::IsResEnough(ResCost("gold", 151), false));
    // The 150 gold held and 3 diamonds at 100 gold each reach exactly 450. One gold more leaves
    // 301 short, which needs a fourth diamond.
    EXPECT_TRUE(ResHelper::IsResEnough(ResCost("gold", 450), true));
    EXPECT_FALSE(ResHelper::IsResEnough(ResCost("gold", 451), true));
    // Without a holding argument the check reads the player's profiles: 50 of the 200 gold are
    // missing, and the 4 CJJB are just covered.
    EXPECT_EQ(ResHelper::MissingCost({{"gold", 200}, {"CJJB", 4}}), (Costs{{"gold", 50}}));
    // The user profile is a single shared object, so the gold and diamonds set here are put back
    // to 0 for the tests that follow.
    user.SetGold(0);
    user.SetDiamond(0);
}

TEST_F(ResHelperTest, GearConversionNeedsTenOfALowerGrade) {
    std::string to = "x";
    std::int32_t origin = -1;
    std::int32_t convert = -1;
    // Ten gears make one of the next grade: of 37, 30 are used for 3 and 7 stay behind.
    EXPECT_TRUE(ResHelper::CheckGearConvertDetail("A1", to, origin, convert, Holding({{"A1", 37}})));
    EXPECT_EQ(std::tie(to, origin, convert), std::make_tuple(std::string("A2"), 30, 3));
    EXPECT_FALSE(ResHelper::CheckGearConvertDetail("A1", to, origin, convert, Holding({{"A1", 9}})));
    // A refused conversion also resets the outputs, so the values of the earlier success do not
    // linger.
    EXPECT_EQ(std::tie(to, origin, convert), std::make_tuple(std::string(), 0, 0));
    // The grade decides before the amount does: 500 of A2 cannot be converted, while 10 of D1 are
    // just enough.
    EXPECT_FALSE(ResHelper::CanGearConvertToOther("A2", Holding({{"A2", 500}})));
    EXPECT_TRUE(ResHelper::CanGearConvertToOther("D1", Holding({{"D1", 10}})));
}

} // namespace
