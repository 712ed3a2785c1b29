/*
 * Builds plane characters from a small table written for the test, fires battle events on them and
 * checks which are active, what they add to the plane's attributes and how the HUD lists them.
 * SetUp writes the config before a manager exists, and Slots makes the list the manager is built
 * from. Tests call the event methods on the entries of Chain() themselves, then read the summed
 * effect with GetAffectCharValues. GetActivatePlaneChars gives the same state as dictionaries,
 * which PlaneCharProperty loads back. Two tests work on the plane alone: its counts of nearby
 * enemies and its condition checks.
 */
#include "flight_fixture.h"

#include "game/core/data/data_util.h"
#include "game/core/time/time_ex.h"
#include "game/planes/characters/battle/base_plane_char.h"
#include "game/planes/characters/battle/condition_manager.h"
#include "game/planes/characters/battle/plane_char_conditions.h"
#include "game/planes/characters/battle/plane_char_manager.h"
#include "game/planes/characters/battle/plane_char_property.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using PlaneChar::PlaneCharManager;

// The player's plane (hash code 9) with characters of each kind the battle starts: on the plane's
// setup, at battle start and revival, by the enemy count, for teammates, and one used only online.
class PlaneCharsTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        WriteConfig("planeCharMisc", R"({"planeMaxLevel": {"C": 10}, "qualityArea": {"C": 10, "B": 20}})");
        // Cells follow the headLine columns, so an empty cell such as attrType2 keeps its
        // separator. ONLINEC01 has useMode 3 where the other rows have 1, and ALWAYSC01 gives two
        // attr1 values, of which a level 1 slot uses the first, 0.01.
        WriteConfig(
            "planeCharacter",
            R"({"headLine": "type|planeNature|dispType|attrType|attrType2|quality|useMode|conId|time|attr1|attr2",
            "ALWAYSC01": "1|1|1|Agility||C|1|T_00||0.01,0.02|",
            "REVIVEC01": "2|1|1|Armor||C|1|T_12|20|0.05|",
            "STARTCC01": "2|1|1|Speed||C|1|T_11|20|0.04|",
            "CROWDCC01": "3|1|1|MDmg||C|1|T_45||0.02|",
            "ONLINEC01": "1|1|1|Speed||C|3|T_00||0.1|",
            "TEAMCCC01": "5|1|4|TeammateMTraceAbilityAddScale||C|1|T_53||0.03|"})");
    }
    // Makes one dictionary per id, in the order given, all at level 1. The manager's chain keeps
    // this order, so tests can compare flags by position.
    static std::vector<engine::Value> Slots(std::initializer_list<const char*> ids) {
        std::vector<engine::Value> slots;
        for (const char* id : ids) {
            engine::Value slot = engine::Value::NewDict();
            slot.AsDict()->Set("id", std::string(id));
            slot.AsDict()->Set("lv", 1);
            slots.push_back(std::move(slot));
        }
        return slots;
    }
    // A type that no character affects is absent from the map and reads as 0, so an expected 0
    // also covers "never added".
    static float Value(const PlaneAttrValues& values, PlaneAttrType type) {
        const auto found = values.find(type);
        return found != values.end() ? found->second : 0.0f;
    }
};

TEST_F(PlaneCharsTest, EventCharactersStartOnTheirEventsAndOnlineRowsNeverRun) {
    PlayerPlaneAction& plane = MakePlane();
    PlaneCharManager manager(&plane, 1, Slots({"ALWAYSC01", "REVIVEC01", "STARTCC01", "ONLINEC01"}));
    ASSERT_EQ(manager.Chain().size(), 3u) << "the online row is left out";
    // Captures the manager by reference and reads the flags afresh on each call, so the same
    // lambda shows the state after each event.
    const auto active = [&] {
        std::vector<bool> flags;
        for (const auto& character : manager.Chain())
            flags.push_back(character->Active);
        return flags;
    };
    // Setup starts ALWAYSC01 alone; the two timed characters wait for the battle.
    manager.AffectOnPlane();
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(Value(manager.GetAffectCharValues(), PlaneAttrType::Agility), 0.01f);
    EXPECT_EQ(Value(manager.GetAffectCharValues(), PlaneAttrType::Speed), 0.0f) << "the online row adds nothing";

    // Battle start turns on REVIVEC01 (T_12) as well as STARTCC01 (T_11), and leaves the one
    // already running active.
    for (const auto& character : manager.Chain())
        character->AffectOnStartGame();
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
    // Death must come first: it clears all three flags, so the single true after the revival can
    // only come from AffectOnRevive.
    for (const auto& character : manager.Chain())
        character->Die();
    for (const auto& character : manager.Chain())
        character->AffectOnRevive();
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false})) << "a revival restarts only T_12";

    // The active list, in slot order, with the keys the server's list uses too.
    const auto list = manager.GetActivatePlaneChars();
    // Characters that are not running are listed too: three entries here, though one is active.
    // The size is asserted because the entries are indexed below.
    ASSERT_EQ(list.size(), 3u);
    PlaneCharProperty property;
    property.Load(list);
    EXPECT_EQ(property.ActivatePlaneChars[1].CharFullTypeId, "REVIVEC01");
    EXPECT_TRUE(property.ActivatePlaneChars[1].Active);
    EXPECT_FALSE(property.ActivatePlaneChars[1].IgnoreTime);
    // The 20 is the row's time cell. ALWAYSC01 leaves that cell empty and is loaded with
    // IgnoreTime set instead.
    EXPECT_EQ(property.ActivatePlaneChars[1].TotalTime, 20);
    EXPECT_EQ(property.ActivatePlaneChars[1].PlaneHashCode, plane.HashCode);
    EXPECT_TRUE(property.ActivatePlaneChars[0].IgnoreTime);
}

// CalcuActiveTime returns whether something changed, not whether the character is active: at the
// end of this test it returns true while Active turns false.
TEST_F(PlaneCharsTest, AHeldTimerRestartsWhenThePauseEnds) {
    PlayerPlaneAction& plane = MakePlane();
    PlaneCharManager manager(&plane, 1, Slots({"REVIVEC01"}));
    auto& timed = *manager.Chain().front();
    timed.AffectOnStartGame();
    const std::int32_t end = timed.EndTime;
    TimeEx::PauseTime();
    EXPECT_FALSE(timed.CalcuActiveTime()) << "held by the pause";
    EXPECT_FALSE(timed.CalcuActiveTime());
    TimeEx::ResumeTime();
    EXPECT_TRUE(timed.CalcuActiveTime()) << "the release is a change";
    // The end may move later but not earlier. Equality is allowed because the pause here can be
    // shorter than one step of the whole-number timestamp.
    EXPECT_GE(timed.EndTime, end);
    EXPECT_TRUE(timed.Active);
    // Moving the end to the present avoids waiting out the 20 of the row, and shows that a timer
    // whose end equals the current stamp has already run out.
    timed.EndTime = PlaneChar::BasePlaneChar::GetCurTimeStamp();
    EXPECT_TRUE(timed.CalcuActiveTime()) << "ran out";
    EXPECT_FALSE(timed.Active);
}

TEST_F(PlaneCharsTest, EnemyRingsAreHorizontalAndStrict) {
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0});
    // In three dimensions this target is about 1166 away (599 across, 1000 up), so it lands in the
    // 600 ring only if height is ignored.
    Target({599, 2000, 0}, Camp::Red, 20);   // higher, but 599 across
    Target({0, 1000, 600}, Camp::Red, 21);   // on the edge of 600
    Target({1600, 1000, 0}, Camp::Red, 22);  // on the edge of 1600
    Target({0, 1000, -100}, Camp::Blue, 23); // a teammate
    // It is an enemy 100 away, well inside the inner ring, so its SpecificType is what keeps it
    // out of the counts.
    Target({100, 1000, 0}, Camp::Red, 24).GetComponent<UnitManager>()->SpecificType = SpecificType::AAGun;
    plane.CountEnemiesAround();
    // Only the target at 599 counts here. The one at exactly 600 is in neither this ring nor the
    // next, yet the count within 1600 has both, and the widest count adds the one at 1600, giving
    // 3.
    EXPECT_EQ(plane.EnemyCntDis600, 1);
    EXPECT_EQ(plane.EnemyCntDis60021600, 0);
    EXPECT_EQ(plane.EnemyCntDis100021600, 0);
    EXPECT_EQ(plane.EnemyCntDisIn1600, 2);
    EXPECT_EQ(plane.EnemyCntDis022000, 3);
}

TEST_F(PlaneCharsTest, ACrowdCharacterCountsEachEnemyAndRestartsOnANewCount) {
    PlayerPlaneAction& plane = MakePlane({0, 1000, 0});
    Target({300, 1000, 0}, Camp::Red, 20);
    Target({0, 1000, 900}, Camp::Red, 21);
    PlaneActionBase& third = Target({-1500, 1000, 0}, Camp::Red, 22);
    PlaneCharManager manager(&plane, 1, Slots({"CROWDCC01"}));
    auto& crowd = *manager.Chain().front();
    // The character works from the counts stored on the plane, so they must be refreshed before
    // IntervalUpdate can see a change.
    plane.CountEnemiesAround();
    EXPECT_TRUE(crowd.IntervalUpdate());
    // Three enemies at 0.02 each give 0.06; with one gone the value below is 0.04, so the effect
    // is replaced and not added to the old one.
    EXPECT_NEAR(Value(manager.GetAffectCharValues(), PlaneAttrType::MDmg), 0.06f, 1e-6f);
    EXPECT_FALSE(crowd.IntervalUpdate()) << "the same count changes nothing";
    EXPECT_EQ(DataUtil::TryGetInt(*manager.GetActivatePlaneChars().front().AsDict(), "mcnt"), 3);

    // An inactive object drops out of the next count without being destroyed.
    third.GetGameObject().SetActive(false);
    plane.CountEnemiesAround();
    EXPECT_TRUE(crowd.IntervalUpdate()) << "a new count restarts the effect";
    EXPECT_NEAR(Value(manager.GetAffectCharValues(), PlaneAttrType::MDmg), 0.04f, 1e-6f);
}

TEST_F(PlaneCharsTest, ATeamCharacterActsOnThePlaneAsWhatItReceives) {
    PlayerPlaneAction& plane = MakePlane();
    // The manager is put on the plane itself, not kept as a local as in the other tests, because
    // the plane is here both the giver and a receiver of the team effect.
    plane.PlaneCharMgr = std::make_shared<PlaneCharManager>(&plane, 1, Slots({"TEAMCCC01"}));
    PlaneCharManager& manager = *plane.PlaneCharMgr;
    EXPECT_TRUE(manager.Chain().front()->IntervalUpdate());
    const auto values = manager.GetAffectCharValues();
    // One row of 0.03 shows up under two attribute types: the one named in the table and its
    // received counterpart.
    EXPECT_FLOAT_EQ(Value(values, PlaneAttrType::TeammateMTraceAbilityAddScale), 0.03f) << "the own chain";
    EXPECT_FLOAT_EQ(Value(values, PlaneAttrType::MTraceAbilityAddScaleByTeammate), 0.03f) << "from the team";
    const auto list = manager.GetActivatePlaneChars();
    ASSERT_EQ(list.size(), 1u) << "listed once, through the team table";
    EXPECT_FALSE(list.front().AsDict()->Contains("dis"));
    plane.PlaneCharMgr.reset();
}

TEST_F(PlaneCharsTest, ConditionsReadThePlanesState) {
    PlayerPlaneAction& plane = MakePlane({0, 1234.6f, 0});
    plane.NowEnergy = 3.0f;
    plane.MissileProperty.WeaponName = "M1";
    struct Case {
        const char* id;
        bool met;
    };
    const Case cases[] = {{"T_24", true}, {"T_31", false}, {"T_33", true},  {"T_35", true}, {"T_53", true},
                          {"T_61", true}, {"T_62", false}, {"T_81", false}, {"T_44", true}, {"T_52", false}};
    for (const Case& c : cases) {
        // The factory takes the condition id, the plane and a number. It gives an empty result for
        // an id without a condition, as the loop below checks, so the result must be tested before
        // MeetConditions is called.
        const auto condition = PlaneChar::ConditionManager::GetPlaneCharCondition(c.id, &plane, 500.0f);
        ASSERT_TRUE(condition) << c.id;
        EXPECT_EQ(condition->MeetConditions(), c.met) << c.id;
    }
    for (const char* id : {"T_00", "T_11", "T_12", "T_99"})
        EXPECT_FALSE(PlaneChar::ConditionManager::GetPlaneCharCondition(id, &plane, 0.0f)) << id;

    struct Height {
        float y;
        float value;
    };
    // Results are whole tens, 1234.6 giving 1230 and 2.5 giving 0. Below zero the pattern shifts:
    // -7 gives 10 and -13 gives 0, so both negative cases are needed to pin it down.
    for (const Height h : {Height{1234.6f, 1230.0f}, {-13.0f, 0.0f}, {-7.0f, 10.0f}, {1230.0f, 1230.0f}, {2.5f, 0.0f}})
        EXPECT_EQ(PlaneChar::PlaneFlightHeightCon::HeightValue(h.y), h.value) << h.y;
}

TEST_F(PlaneCharsTest, TheHudListSortsOwnSlotsFirstAndFormatsValues) {
    PlaneCharPropertyItem item;
    struct Case {
        float value;
        const char* first;
    };
    // The value is a fraction shown as a percentage, with a decimal only where needed and without
    // its sign: -0.03 reads "3%".
    for (const Case c : {Case{0.02f, "2%"}, {0.025f, "2.5%"}, {-0.03f, "3%"}, {150.0f, "15000%"}}) {
        item.Char01Addition = c.value;
        EXPECT_EQ(item.GetValue01Value2UI(), c.first) << c.value;
    }
    item.Char02Addition = 400.0f;
    EXPECT_EQ(item.GetValue02Value2UI(), "400") << "an area is a distance";

    PlaneCharProperty property;
    std::vector<engine::Value> list;
    // All three entries share one id, so the order after sorting depends on the plane hash alone;
    // 9 is the own plane passed to Sort.
    for (const int hash : {30, 9, 12}) {
        engine::Value entry = engine::Value::NewDict();
        entry.AsDict()->Set("id", std::string("ALWAYSC01"));
        entry.AsDict()->Set("phc", hash);
        list.push_back(std::move(entry));
    }
    property.Load(list);
    property.Sort("C01", 9);
    std::vector<int> order;
    for (const auto& loaded : property.ActivatePlaneChars)
        order.push_back(loaded.PlaneHashCode);
    EXPECT_EQ(order, (std::vector<int>{9, 12, 30}));
    EXPECT_FALSE(property.ActivatePlaneChars[0].Active) << "absent keys read their defaults";
}

} // namespace Zarn::testing_flight
