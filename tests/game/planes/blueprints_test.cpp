/*
 * Checks the blueprint counts a player holds, the limits on props by level, and the rules for
 * asking the team for more. Server replies go in through the user profile under one key and are
 * read back through the blueprint profile. Tables are written as JSON and fetched as typed data,
 * and a table written again is read anew by the next fetch. Much of the weight is on malformed,
 * missing and repeated input.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"

#include "game/data/profile_fixture.h"
#include "shipped_catalogue.h"

#include <string>

namespace Zarn {
namespace {

class BlueprintsTest : public testing_support::ProfileFixture {
protected:
    static void Reply(const std::string& text) { UserProfile::Inst().ImportKey("Blueprint", engine::Value(text)); }
};

TEST_F(BlueprintsTest, CountsComeFromTheReplyAndMalformedTextsKeepWhatCameBefore) {
    Reply(R"({"A03": 12, "B01": "7"})");
    // Held across the later replies, so it must show what each new import brings.
    const auto blueprints = ProfileMgr::BlueprintProfile();
    EXPECT_EQ(blueprints->GetOwnBlueprint("A03"), 12);
    EXPECT_EQ(blueprints->GetOwnBlueprint("B01"), 7);
    EXPECT_EQ(blueprints->GetOwnBlueprint("C01"), 0);

    engine::LogCapture log;
    // The old counts go first: B01 reads 0 and not its former 7. Loading then runs in the order of
    // the text, so A03 is taken, "many" stops it and the 4 for C01 is never reached.
    Reply(R"({"A03": 3, "B01": "many", "C01": 4})");
    EXPECT_EQ(blueprints->GetOwnBlueprint("A03"), 3);
    EXPECT_EQ(blueprints->GetOwnBlueprint("B01"), 0);
    EXPECT_EQ(blueprints->GetOwnBlueprint("C01"), 0) << "the load ends at the count that does not parse";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "many"));

    // A text that can't be parsed at all leaves no counts, not even the 3 from the reply before.
    Reply("not json");
    EXPECT_EQ(blueprints->GetOwnBlueprint("A03"), 0);
}

TEST_F(BlueprintsTest, SubtractingNeedsEnoughBlueprints) {
    Reply(R"({"A03": 4})");
    const auto blueprints = ProfileMgr::BlueprintProfile();
    // Refused as a whole: the 4 held are not used up towards the 5 asked for. Taking exactly 4 is
    // allowed and leaves 0.
    EXPECT_FALSE(blueprints->SubBlueprint("A03", 5));
    EXPECT_EQ(blueprints->GetOwnBlueprint("A03"), 4);
    EXPECT_TRUE(blueprints->SubBlueprint("A03", 4));
    EXPECT_EQ(blueprints->GetOwnBlueprint("A03"), 0);
    blueprints->AddBlueprint("A03", -2);
    EXPECT_EQ(blueprints->GetOwnBlueprint("A03"), -2) << "adding checks no sign";
}

TEST_F(BlueprintsTest, TheServersUnchangedTextUndoesALocalChange) {
    // A donation taken off locally that the server did not apply: its next reply repeats the old
    // text, which must restore the count.
    const std::string serverText = R"({"A03": 10})";
    // The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* change;
        void (*apply)(BlueprintProfile&);
    };
    for (const auto& c : {Case{"sub", [](BlueprintProfile& p) { p.SubBlueprint("A03", 1); }},
                          Case{"add", [](BlueprintProfile& p) { p.AddBlueprint("A03", 5); }}}) {
        Reply(serverText);
        const auto blueprints = ProfileMgr::BlueprintProfile();
        c.apply(*blueprints);
        EXPECT_NE(blueprints->GetOwnBlueprint("A03"), 10) << c.change;
        // The same text as before, while the local count is now 9 or 15. If an unchanged text were
        // skipped on import, the local figure would stay.
        Reply(serverText);
        EXPECT_EQ(blueprints->GetOwnBlueprint("A03"), 10) << c.change;
    }
    const auto blueprints = ProfileMgr::BlueprintProfile();
    EXPECT_FALSE(blueprints->SubBlueprint("A03", 11));
    EXPECT_TRUE(blueprints->JsonContent().has_value()) << "a refused subtraction changes nothing";
}

TEST_F(BlueprintsTest, PropLimitsFollowTheGreatestThresholdReached) {
    // "head" names the columns, and each other key under "limit" is a level threshold with one
    // amount per column. "1": "1/0/2/3" thus gives LTZHK_C 1, LTZHK_B 0, LTJZ_C 2 and CJJB 3.
    WriteConfig("bpPropMisc", R"({"exc": {"LTZHK_C": 100, "LTJZ_C": "60", "CJJB": 0, "LTJZ_RY": 2.5},
                                  "limit": {"head": "LTZHK_C/LTZHK_B/LTJZ_C/CJJB",
                                            "1": "1/0/2/3", "10": "5/3/5/20", "30": "9/9/9"}})");
    const auto table = CfgDataCollection::GetTextCfg<BpPropMiscCfgData>();
    EXPECT_EQ(table->GetExchangeGoldAmount("LTJZ_C"), 60);
    EXPECT_EQ(table->GetExchangeGoldAmount("LTJZ_RY"), 2) << "numbers round half to even";
    EXPECT_FALSE(table->IsBpProp("CJJB")) << "a prop worth no gold is no prop";
    EXPECT_FALSE(table->IsBpProp("LTZHK_S"));
    EXPECT_TRUE(table->IsBpProp("LTZHK_C"));
    struct Case {
        std::int32_t level;
        const char* prop;
        std::int32_t limit;
    };
    // Level 0 lies below every threshold and gives 0. Level 9 still uses row 1, while level 10
    // already uses row 10. Level 45 uses row 30, whose three amounts leave the fourth column,
    // CJJB, at 0. LTJZ_RY has no column at all and gives 0.
    for (const auto& c : {Case{0, "LTZHK_C", 0}, Case{9, "LTZHK_C", 1}, Case{10, "LTZHK_C", 5}, Case{10, "CJJB", 20},
                          Case{45, "LTZHK_C", 9}, Case{45, "CJJB", 0}, Case{45, "LTJZ_RY", 0}})
        EXPECT_EQ(table->GetLimitAmount(c.prop, c.level), c.limit) << c.prop << " at level " << c.level;

    WriteConfig("bpPropMisc", R"({"exc": {}, "limit": {"head": "CJJB", "0": "50"}})");
    EXPECT_EQ(CfgDataCollection::GetTextCfg<BpPropMiscCfgData>()->GetLimitAmount("CJJB", 99), 0)
        << "a threshold of 0 is never used";

    // No limits at all, a row with more amounts than columns, and a threshold that is no number. A
    // row that is too short is accepted, as row 30 above shows, but one that is too long is not.
    for (const std::string text : {R"({"exc": {}})", R"({"exc": {}, "limit": {"head": "A", "1": "1/2"}})",
                                   R"({"exc": {}, "limit": {"head": "A", "x": "1"}})"}) {
        WriteConfig("bpPropMisc", text);
        // The fault comes out when the table is fetched, not when its text is written.
        EXPECT_THROW(CfgDataCollection::GetTextCfg<BpPropMiscCfgData>(), engine::Error) << text;
    }
}

// Without medals the player has the first rank, which may ask for blueprints of class C only.
TEST_F(BlueprintsTest, AskingTheTeamNeedsTheRankANeedAndThePlane) {
    WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
    // The 0 for class B bars asking for it, which is what B01 runs into below.
    WriteConfig("rankEtcData", R"({"1": {"minMedal": 50, "bpReq": {"C": 2, "B": 0}}})");
    // Keys join a plane's class and its level: C_1 sets the cap of 30 that C01 and C04 are
    // measured against. C03 is at level 3, the top for its class.
    WriteConfig("planeUpgradeData", R"({"blueprint": {"C_1": 10, "C_2": 20}, "maxBlueprint": {"C_1": 30, "C_2": 60},
        "gold": {}, "exp": {}, "exchangeGold": {}, "donationGold": {}, "donationEqualNum": {}, "maxLevel": {"C": 3}})");
    UserProfile::Inst().ImportKey("OwnerPlanes", engine::Value(R"(["C01", "B01", "C03"])"));
    UserProfile::Inst().ImportKey("PlaneLevel", engine::Value(R"({"C03": 3})"));
    Reply(R"({"C01": 29, "C02": 3, "C04": 30})");
    // C04 is not in OwnerPlanes either, yet the reason it gets is the full cap. C02 holds 3, well
    // below its cap, and so gets as far as the missing plane.
    const struct {
        const char* code;
        bool can;
        std::int32_t reason;
    } cases[] = {
        {"C01", true, 0},                                // 29 held, 30 the cap at level 1
        {"C04", false, BlueprintProfile::kNoMoreNeeded}, // the cap is held
        {"C03", false, BlueprintProfile::kNoMoreNeeded}, // at the top level
        {"C02", false, BlueprintProfile::kNotOwned},
        {"B01", false, BlueprintProfile::kRankTooLow}, // before any blueprint check
        {"Z99", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value other than 0, so the 0 expected for C01 and Z99 shows that the call
        // wrote it.
        std::int32_t reason = -1;
        EXPECT_EQ(ProfileMgr::BlueprintProfile()->CanRequestOnPlane(c.code, reason), c.can) << c.code;
        EXPECT_EQ(reason, c.reason) << c.code;
    }
}

} // namespace
} // namespace Zarn
