/*
 * Checks the overall plane score from end to end, with tables so small that the result can be
 * worked out by hand. Armour is the one attribute in play: the tables give it a base, a share from
 * the plane itself, and gains from level, technology and equipment. The two tests send the same
 * kinds of records and differ in whether the plane is owned, which decides if those gains count.
 */
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"

#include "game/data/profile_fixture.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

// One axis whose partial score is the armour above 100, raised to 1: the overall score is then
// 1 × (armour - 100)^0.52 × (ratio + 1) + technology levels + character levels, worked by hand.
class PlaneScoresTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("planeEtcInfo",
                    R"({"id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|reCost|secBuyCost|scoreFix",
            "C01": "C01|1|C|Defense|1|0|unlock|level|1|gold:0|gold:0|gold:0|gold:0|1"})");
        // The base of 100 belongs to every plane, and C01 adds 16 of its own below. Technology and
        // equipment gains are fractions of the base alone, not of 116.
        WriteConfig("planeBasicAttr", R"({"Armor": 100})");
        WriteConfig("premiumData", "{}");
        WriteConfig("planeSpecAttr", R"({"C01": {"Armor": 16}})");
        WriteConfig("planeUpgradeData", R"({"blueprint": {}, "maxBlueprint": {}, "gold": {}, "exp": {},
            "exchangeGold": {}, "donationGold": {}, "donationEqualNum": {}, "maxLevel": {"C": 3}})");
        // The values are totals per level, not steps: level 2 adds 65 and level 3 adds 150.
        WriteConfig("planeUpgradeAttr", R"({"C": {"attrOrd": "Armor", "attrDic": {"1": "0", "2": "65", "3": "150"}}})");
        WriteConfig("techProperty", R"({"Defense": {"propType": {"1": "Armor"}, "propValue": {"1_1": 0.5}}})");
        // The equipment id A_1_1_0_0 used below finds its gain here under A_1 and 1_0, a quarter
        // of the base armour.
        WriteConfig("equipmentAttr", R"({"attr": {"A": {"0": "Armor"}}, "attrValue": {"A_1": {"1_0": 0.25}}})");
        // Only Defense lists an attribute, so the other axes take nothing from the plane. The
        // character sections are empty and add no levels.
        WriteConfig("planeScore", R"({"score": {"Missile": "0,1,0", "Cannon": "0,1,0", "Agility": "0,1,0",
            "Mobility": "0,1,0", "Defense": "0,1,1", "Electron": "0,1,0"},
            "attr": {"Missile": {}, "Cannon": {}, "Agility": {}, "Mobility": {}, "Defense": {"Armor": "100,0,0"},
                     "Electron": {}}, "characterLimit": {}, "character": {}})");
        for (const auto& [name, text] : testing_support::ShippedSeasonTables())
            WriteConfig(name, text);
        SignIn(7);
    }
    static void Reply(const std::string& key, const std::string& text) {
        UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
};

TEST_F(PlaneScoresTest, APlaneNotOwnedScoresBareAtItsInitialLevel) {
    // These three replies would raise the score if they counted. They are sent without ownership
    // to show that they are ignored, leaving the armour at 100 + 16.
    Reply("OwnerTechnology", R"({"C01": {"1": 1}})");
    Reply("Equipment", R"({"C01": ["A_1_1_0_0"]})");
    Reply("PlaneLevel", R"({"C01": 3})");
    PlaneAttrCalc* calc = nullptr;
    // 16^0.52 = 4.22: technology, equipment and level count only for a plane the player can use.
    EXPECT_EQ(ProfileMgr::PlaneProfile()->GetPlaneScore("C01", &calc, true, PlaneScoreType::All), 4.0f);
    ASSERT_TRUE(calc);
    EXPECT_EQ(calc->GetAttr(PlaneAttrType::Armor), 116.0f);
}

TEST_F(PlaneScoresTest, AnOwnedPlaneScoresTechnologyEquipmentAndLevel) {
    Reply("OwnerPlanes", R"(["C01"])");
    Reply("OwnerTechnology", R"({"C01": {"1": 1}})");
    Reply("Equipment", R"({"C01": ["A_1_1_0_0"]})");
    Reply("PlaneLevel", R"({"C01": 2})");
    PlaneAttrCalc* calc = nullptr;
    // Armour 65 + (100 + 16) + 100 × (0.5 + 0.25) = 256; (256 - 100)^0.52 + 1 level = 13.82 + 1.
    const float score = ProfileMgr::PlaneProfile()->GetPlaneScore("C01", &calc, false, PlaneScoreType::All);
    EXPECT_EQ(calc->GetAttr(PlaneAttrType::Armor), 256.0f);
    // The sum of 14.82 is rounded to the nearest whole number, just as 4.22 gave 4 above.
    EXPECT_EQ(score, 15.0f);
    // The short form takes the plane code alone and gives the same score.
    EXPECT_EQ(ProfileMgr::PlaneProfile()->GetPlaneScore("C01"), 15);
    EXPECT_EQ(ProfileMgr::TechProfile()->GetTechLevel("C01", 1), 1);
    // A plane without a technology record answers an empty dictionary.
    EXPECT_TRUE(ProfileMgr::TechProfile()->GetTechRecordDic("B01").empty());
}

} // namespace
} // namespace Zarn
