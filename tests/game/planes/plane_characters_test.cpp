/*
 * Checks which characters a plane may hold, draw, unlock and develop, against small config tables
 * and server replies written inline. The fixture writes the tables as text and signs a player in;
 * tests that need player data then feed records through Reply and read the answers back from the
 * profile and the tables. Candidate lists and the activation check are asked with little more than
 * a plane code, yet their answers change with the records replied before, so the order of replies
 * and expectations matters. Levels, qualities and values hang together through the level areas of
 * the misc table, from which the worked numbers follow.
 */
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/ui/lookups/ui_data_utils.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using Ids = std::vector<std::string>;

// A plane B01 of nature Attack (code 3) in class B, whose levels reach quality B; characters of
// every nature code and quality, and one special character only B01 may draw.
class PlaneCharactersTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The "id" entry names the columns of the other rows. B01 and C01 differ in devCharScale,
        // 3 against 1, and the slot cost test depends on that difference.
        WriteConfig(
            "planeEtcInfo",
            R"({"id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|reCost|secBuyCost|devCharScale|scoreFix",
            "B01": "B01|1|B|Attack|1|0|unlock|level|1|gold:0|gold:0|gold:0|gold:0|3|26",
            "C01": "C01|1|C|Blance|2|0|unlock|level|1|gold:0|gold:0|gold:0|gold:0|1|24"})");
        // The plane's "char" is its exclusive character; "exchar" names a special row it may draw
        // in a sub slot whatever that row's quality.
        WriteConfig("planeSpecAttr",
                    R"({"B01": {"char": "EXCATTKB1", "exchar": "SPCTESTS1"}, "C01": {"char": "EXCBLANC1"}})");
        // Each quality area gives only its highest level; the lowest is one above the area below.
        // With C at 10 and B at 20, B covers levels 11 to 20.
        WriteConfig("planeCharMisc",
                    R"({"planeMaxLevel": {"C": 10, "B": 20}, "qualityArea": {"C": 10, "B": 20, "A": 30, "S": 40}})");
        // An id is nine characters long: seven for the type, then the quality letter and a digit.
        // SUBANYCC1, SUBANYCB1 and SUBANYCA1 are therefore three variants of the one type SUBANYC.
        WriteConfig(
            "planeCharacter",
            R"({"headLine": "type|planeNature|dispType|attrType|attrType2|quality|useMode|conId|time|attr1|attr2",
            "SUBANYCC1": "1|1|1|Agility||C|1|T_00||0.01,0.02,0.03|",
            "SUBANYCB1": "1|1|1|Agility||B|1|T_00||0.04,0.05,0.06,0.07,0.08|",
            "SUBANYCA1": "1|1|1|Agility|TeammateCPrecisionAddArea|A|1|T_00|5|0.1,0.2,0.3,0.4,0.5|400,500,600,700,800",
            "SUBATTKB1": "3|3|1|MDmg|CDmg|B|1|T_45||-0.02,0.03|0.2,0.12345",
            "SUBDEFEC1": "2|4|1|Armor||C|1|T_00||0.05|",
            "EXCATTKB1": "1|6|1|MDmg||B|1|T_00||0.05|",
            "SPCTESTS1": "3|6|1|CritProb||S|1|T_00||0.1|"})");
        // Only slot 1 gets an unlock price and a technology threshold here, so slot 2 can be
        // activated without regard to technology, and asking the price of slot 4 finds no entry.
        WriteConfig("miscCfg", R"({"UnlockCharRequireSloat1": "gold:1000,T1:5", "UpdateCharRequire": "gold:200",
            "LockCharRequire": "diamond:10", "UnlockCharRequireTechProgressSloat1": 0.5})");
        // Two technologies of two levels each make four in all, so each level learned adds 0.25 to
        // a plane's progress.
        WriteConfig("techMaxLev", R"({"1": 2, "2": 2})");
        WriteConfig("techPath", R"({"1": "1", "2": "1"})");
        WriteConfig("techExp", "{}");
        WriteConfig("techPrice", "{}");
        WriteConfig("techEtc", "{}");
        SignIn(7);
    }
    // Imports the text under one profile key, as a server reply would arrive. A second reply for
    // the same key takes the place of the first, which lets a test step through several states.
    static void Reply(const std::string& key, const std::string& text) {
        UserProfile::Inst().ImportKey(key, engine::Value(text));
    }
    static std::shared_ptr<PlaneCharacterProfile> Chars() { return ProfileMgr::PlaneCharacterProfile(); }
    // Asks the collection on every call, so a table rewritten by WriteConfig in the middle of a
    // test is seen by the next call. A table that fails to load throws from here.
    static std::shared_ptr<PlaneCharacterCfgData> Table() { return CfgDataCollection::GetPlaneCharacterCfgData(); }
    static std::shared_ptr<PlaneCharacterMiscCfgData> Misc() {
        return CfgDataCollection::GetPlaneCharacterMiscCfgData();
    }
};

TEST_F(PlaneCharactersTest, RowsReadByColumnAndSortedByNature) {
    const auto table = Table();
    Ids order;
    for (const auto& row : table->Rows())
        order.push_back(row->CharFullTypeId);
    // Special rows first, then any nature, then the natures; the text's order within a code.
    EXPECT_EQ(order, (Ids{"EXCATTKB1", "SPCTESTS1", "SUBANYCC1", "SUBANYCB1", "SUBANYCA1", "SUBATTKB1", "SUBDEFEC1"}));

    const auto empty = table->GetPlaneCharacterByFullTypeId("SUBANYCC1");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->CharTypeId, "SUBANYC");
    EXPECT_EQ(empty->PlaneAttrType_2, PlaneAttrType::None);
    EXPECT_FALSE(empty->NeedDispTwoAttr2UI());
    // The second pair starts at 1 so that the expected zeros prove an empty attr2 list is written
    // out as 0 and not merely skipped.
    float min01 = 0, max01 = 0, min02 = 1, max02 = 1;
    empty->GetPlaneCharMinMaxAttr(min01, max01, min02, max02);
    EXPECT_EQ(std::vector<float>({min01, max01, min02, max02}), std::vector<float>({0.01f, 0.03f, 0.0f, 0.0f}));

    const auto area = table->GetPlaneCharacterByFullTypeId("SUBANYCA1");
    EXPECT_EQ(area->Time, 5);
    EXPECT_FALSE(area->NeedDispTwoAttr2UI()); // a teammate area is not shown as a second value
    const auto twoValues = table->GetPlaneCharacterByFullTypeId("SUBATTKB1");
    EXPECT_TRUE(twoValues->NeedDispTwoAttr2UI());
    EXPECT_TRUE(twoValues->NeedCalcMeetCnt());
    twoValues->GetPlaneCharMinMaxAttr(min01, max01, min02, max02);
    EXPECT_EQ(min01, 0.02f); // sizes, not signs
    // The answer is a position counted from 1: 0.03 is the second entry. A value the list lacks
    // answers 1 as well, so 1 alone does not prove a match.
    EXPECT_EQ(twoValues->GetLevel(0.03f), 2);
    EXPECT_EQ(twoValues->GetLevel(0.5f), 1);

    // The capture has to exist before the lookup, since the error is logged during it. A
    // seven-character type id is refused with a null row and the message that nine characters are
    // needed.
    engine::LogCapture log;
    EXPECT_FALSE(table->GetPlaneCharacterByFullTypeId("SUBANYC"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "应该为九位 fullTypeId => SUBANYC"));
}

TEST_F(PlaneCharactersTest, ValuesStartAtTheirQualitysFirstLevel) {
    // Quality A has five values per list and begins at level 21, so level 25 is the fifth level of
    // the area. Level 5 is used as index 5, one past the end, and so falls back to the last entry,
    // 0.5.
    const auto row = Table()->GetPlaneCharacterByFullTypeId("SUBANYCA1");
    const auto misc = Misc();
    const struct {
        std::int32_t level;
        float value;
    } cases[] = {
        {25, 0.5f}, // A spans 21 to 30: index 4
        {5, 0.5f},  // at or below the area below, the level itself is the index
        {21, 0.1f},
        {40, 0.5f}, // beyond the list: its last entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(row->GetValue01(c.level, *misc), c.value) << c.level;
    // Level 22 is the second level of A, hence index 1 of the second list: 400, then 500.
    EXPECT_EQ(row->GetValue02(22, *misc), 500.0f);
    std::int32_t min = 0, max = 0;
    misc->GetPlaneCharQualityMinMaxLevel(PlaneCharQuality::B, min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(11, 20));
    // No quality stands below C, so its area begins at level 1.
    misc->GetPlaneCharQualityMinMaxLevel(PlaneCharQuality::C, min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(1, 10));
    // Planes of class B stop at level 20, which takes in the areas of C and B but not A, whose
    // area ends at 30.
    EXPECT_EQ(misc->GetPlaneCharQualities(PlaneCategory::B),
              (std::vector<PlaneCharQuality>{PlaneCharQuality::C, PlaneCharQuality::B}));
    EXPECT_EQ(UIDataUtils::GetPlaneCharSubSloatItemTips(PlaneCategory::B),
              "<color=#6E6E73FF>C</color>~<color=#3755CDFF>B</color>");
    // One quality alone is shown without a range. Class S has no entry in planeMaxLevel, so its
    // text is empty.
    EXPECT_EQ(UIDataUtils::GetPlaneCharSubSloatItemTips(PlaneCategory::C), "<color=#6E6E73FF>C</color>");
    EXPECT_EQ(UIDataUtils::GetPlaneCharSubSloatItemTips(PlaneCategory::S), "");
}

TEST_F(PlaneCharactersTest, SubSlotCandidatesFollowNatureQualityAndWhatThePlaneHolds) {
    // Flattens the candidates, grouped by type, into one list of full ids and keeps both orders,
    // so the comparisons check order as well as membership.
    const auto keys = [](const auto& candidates) {
        Ids ids;
        for (const auto& [typeId, rows] : candidates) {
            for (const auto& row : rows)
                ids.push_back(row->CharFullTypeId);
        }
        return ids;
    };
    // Any nature and Attack up to quality B, and the special row the plane names; not Defense, not A.
    EXPECT_EQ(keys(Table()->GetPlaneSubCharacters("B01", PlaneCategory::B)),
              (Ids{"SPCTESTS1", "SUBANYCC1", "SUBANYCB1", "SUBATTKB1"}));
    Reply("OwnerPlaneCharacter", R"({"B01": [{"id": "EXCATTKB1"}, {"id": "SUBANYCB1", "lv": 12}]})");
    // The full ids of the record come back cut to their seven-character types. That is why holding
    // SUBANYCB1 also rules out SUBANYCC1 below.
    EXPECT_EQ(Chars()->GetExistPlaneCharFullTypeIds("B01"), (Ids{"EXCATTK", "SUBANYC"}));
    // Every variant of a held type is left out.
    EXPECT_EQ(keys(Table()->GetPlaneSubCharacters("B01", PlaneCategory::B)), (Ids{"SPCTESTS1", "SUBATTKB1"}));
}

TEST_F(PlaneCharactersTest, CandidateTypesKeepTheTablesOrderAndTheServerNamesWhatThePlaneHolds) {
    // A type whose id sorts first but whose row stands last comes last.
    WriteConfig("planeCharacter",
                R"({"headLine": "type|planeNature|dispType|attrType|attrType2|quality|useMode|conId|time|attr1|attr2",
            "SUBZULUC1": "1|1|1|Agility||C|1|T_00||0.01|",
            "SUBMIKEB1": "1|3|1|Agility||B|1|T_00||0.01|",
            "AAAAAAAC1": "1|3|1|Agility||C|1|T_00||0.01|"})");
    // Collects the keys in iteration order; sorting them here would hide a container that orders
    // types by id instead of by table row.
    const auto types = [](const PlaneCharacterCfgData::SubCharacters& candidates) {
        Ids ids;
        for (const auto& [typeId, rows] : candidates)
            ids.push_back(typeId);
        return ids;
    };
    EXPECT_EQ(types(Table()->GetPlaneSubCharacters("B01", PlaneCategory::B)), (Ids{"SUBZULU", "SUBMIKE", "AAAAAAA"}));
    // The third argument leaves out the types it names even though the player's record holds none
    // of them.
    EXPECT_EQ(types(Table()->GetPlaneSubCharacters("B01", PlaneCategory::B, {"SUBMIKE"})), (Ids{"SUBZULU", "AAAAAAA"}));
}

TEST_F(PlaneCharactersTest, SlotActivationWaitsForTheSlotBeforeAndTechnology) {
    // Without any record for the plane, not even slot 0 can be activated.
    EXPECT_FALSE(PlaneCharacterCfgData::PlaneCharSloatCanActivate("B01", 0));
    // The id "0" stands for a slot that is open but holds no character. Slot 1 can pass the check
    // in this state, while slot 2 has to wait until slot 1 holds a real one.
    Reply("OwnerPlaneCharacter", R"({"B01": [{"id": "EXCATTKB1"}, {"id": "0"}]})");
    Reply("OwnerTechnology", R"({"B01": {"1": 1}})");
    EXPECT_FALSE(PlaneCharacterCfgData::PlaneCharSloatCanActivate("B01", 1)); // progress 0.25 below 0.5
    // Two levels of four give exactly 0.5, so this also pins that reaching the threshold is
    // enough.
    Reply("OwnerTechnology", R"({"B01": {"1": 2}})");
    EXPECT_FLOAT_EQ(ProfileMgr::TechProfile()->CaclTechProgress("B01"), 0.5f);
    EXPECT_TRUE(PlaneCharacterCfgData::PlaneCharSloatCanActivate("B01", 1));
    EXPECT_FALSE(PlaneCharacterCfgData::PlaneCharSloatCanActivate("B01", 2)); // slot 1 holds nothing yet
    Reply("OwnerPlaneCharacter", R"({"B01": [{"id": "EXCATTKB1"}, {"id": "SUBANYCB1"}]})");
    EXPECT_TRUE(PlaneCharacterCfgData::PlaneCharSloatCanActivate("B01", 2));
    EXPECT_FALSE(PlaneCharacterCfgData::PlaneCharSloatCanActivate("B01", 3)); // slot 2 is not active
}

TEST_F(PlaneCharactersTest, SlotCostsAreScaledPerPlane) {
    // Every amount of the price is multiplied by the plane's devCharScale of 3: 1000 gold becomes
    // 3000 and 5 of T1 become 15.
    const std::vector<ResCost> unlock = PlaneCharacterMiscCfgData::GetUnlockCharRequireResList("B01", 1);
    EXPECT_EQ(unlock, (std::vector<ResCost>{{"gold", 3000}, {"T1", 15}}));
    // A slot without a price entry gives an empty list, not an error.
    EXPECT_TRUE(PlaneCharacterMiscCfgData::GetUnlockCharRequireResList("B01", 4).empty());
    EXPECT_EQ(PlaneCharacterMiscCfgData::GetDevPlaneCharRequireResList("C01"), (std::vector<ResCost>{{"gold", 200}}));
    // An empty plane code gives the price as the config states it.
    EXPECT_EQ(PlaneCharacterMiscCfgData::GetLockPlaneCharRequireResList(""), (std::vector<ResCost>{{"diamond", 10}}));
}

TEST_F(PlaneCharactersTest, TheRecordGivesSlotsPendingResultsAndCounts) {
    // One dictionary mixes plane codes with two reserved keys: "tmpValue" holds pending results
    // under "t" plus the slot number, "devCnt" the counts under "c" plus the slot number.
    Reply("OwnerPlaneCharacter", R"({"tmpValue": {"B01": {"t2": {"id": "SUBATTKB1", "lv": 12}}},
        "devCnt": {"B01": {"c1": 4}},
        "B01": [{"id": "0"}, {"id": "SUBANYCB1", "lv": 12, "lk": 1}, {"id": "NOSUCHID1", "lv": 3}, {"lv": 2}],
        "C01": "not a list"})");
    const auto chars = Chars();
    ASSERT_TRUE(chars->GetPlaneChar("B01"));
    // Entries with an unknown or missing id still count, because the position in the list is the
    // slot number; dropping one would shift the slots after it.
    EXPECT_EQ(chars->GetPlaneChar("B01")->size(), 4u);
    EXPECT_EQ(chars->GetPlaneSloatChar("B01", 0)->SlotState, CharacterSlotState::Activated);
    const auto locked = chars->GetPlaneSloatChar("B01", 1);
    EXPECT_EQ(locked->SlotState, CharacterSlotState::Developmented);
    EXPECT_TRUE(locked->Locked);
    EXPECT_EQ(locked->CharLevel, 12);
    EXPECT_EQ(locked->GetValue01Value2UI(), "5");                       // quality B at level 12: 0.05
    EXPECT_EQ(chars->GetPlaneSloatChar("B01", 2)->CharFullTypeId, "0"); // an unknown character is none
    EXPECT_EQ(chars->GetPlaneSloatChar("B01", 3)->CharFullTypeId, "0");
    EXPECT_FALSE(chars->GetPlaneSloatChar("B01", 4));
    EXPECT_FALSE(chars->GetPlaneChar("C01"));
    EXPECT_EQ(chars->GetPlaneNewSloatChar("B01", 2)->CharLevel, 12);
    // The pending character is of quality B at level 12, so index 1 of its second list applies:
    // 0.12345, shown as a percentage.
    EXPECT_EQ(chars->GetPlaneNewSloatChar("B01", 2)->GetValue02Value2UI(), "12.345");
    EXPECT_EQ(chars->GetDevCnt("B01", 1), 4);
    EXPECT_EQ(chars->GetSloatIdByFullTypeId("B01", "SUBANYCB1"), 1);
    EXPECT_EQ(chars->GetSloatIdByFullTypeId("C01", "SUBANYCB1"), -1);

    const auto battle = chars->GetPlaneCharsWithListObject("B01");
    ASSERT_TRUE(battle);
    // Of the four slots only the one with a known character is passed on; the open slot and the
    // two unusable entries are left out.
    ASSERT_EQ(battle->size(), 1u);
    EXPECT_EQ((*battle)[0].AsDict()->At("id").ToString(), "SUBANYCB1");
    EXPECT_FALSE(chars->GetPlaneCharsWithListObject("S01"));

    // A character shown before it is owned takes the lowest level of its quality, 11 for B, and
    // counts as locked.
    const auto shown = PlaneCharacterProfile::GetDefaultCharInfo(*Table()->GetPlaneExclusiveChar("B01"));
    EXPECT_EQ(shown->CharLevel, 11);
    EXPECT_EQ(shown->SlotState, CharacterSlotState::Locked);
}

TEST_F(PlaneCharactersTest, RequestsCarryTheirArguments) {
    Reply("OwnerPlaneCharacter", R"({"tmpValue": {"B01": {"t1": {"id": "SUBATTKB1"}}},
        "B01": [{"id": "EXCATTKB1", "lk": 1}, {"id": "SUBANYCB1", "lk": 1}]})");
    const auto chars = Chars();
    const PlaneRequest exclusive = chars->Development("B01", 0);
    EXPECT_EQ(exclusive.Method, "PlaneCharLogic:Development");
    EXPECT_EQ(exclusive.Params, (std::vector<engine::Value>{"B01", 0, false})); // slot 0 is never locked
    EXPECT_EQ(chars->Development("B01", 1).Params, (std::vector<engine::Value>{"B01", 1, true}));
    // The lock flag is read from the slot's record; slot 3 has none, so the request carries false.
    EXPECT_EQ(chars->Development("B01", 3).Params, (std::vector<engine::Value>{"B01", 3, false}));
    EXPECT_EQ(PlaneCharacterProfile::SetLocked("B01", 1, false).Params, (std::vector<engine::Value>{"B01", 1, false}));

    EXPECT_FALSE(chars->Giveup("C01", 1)); // no pending result: nothing is sent
    // Building the request already removes the pending result from the profile, with no reply in
    // between, so a second call would find nothing to give up.
    const auto giveup = chars->Giveup("B01", 1);
    ASSERT_TRUE(giveup);
    EXPECT_EQ(giveup->Method, "PlaneCharLogic:Giveup");
    EXPECT_FALSE(chars->GetPlaneNewSloatChar("B01", 1)); // dropped at once
}

TEST_F(PlaneCharactersTest, AMalformedTableFailsItsLoad) {
    // "Agilty" is no known attribute name, and one such row makes the whole table fail. The next
    // table spells it correctly but leaves attr1 empty, which fails too.
    WriteConfig("planeCharacter", R"({"headLine": "type|planeNature|dispType|attrType|quality|useMode|attr1",
        "BADROW001": "1|1|1|Agilty|C|1|0.1"})");
    EXPECT_THROW(Table(), std::exception);
    WriteConfig("planeCharacter", R"({"headLine": "type|planeNature|dispType|attrType|quality|useMode|attr1",
        "BADROW001": "1|1|1|Agility|C|1|"})");
    EXPECT_THROW(Table(), std::exception);
    // Text that parses but is a list, not a dictionary, gives an empty table and no exception.
    WriteConfig("planeCharacter", "[1, 2]");
    EXPECT_TRUE(Table()->Rows().empty());
}

} // namespace
} // namespace Zarn
