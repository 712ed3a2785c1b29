/*
 * Checks how the map's profile turns the server's JSON text into buildings and what it remembers
 * beside them. Each test imports a text under the key "MapStatus" through the user profile, then
 * reads the outcome from the map profile. The sign-in and the config tables have to be in place
 * before that import. Attacked marks are kept per player and outlast a reload, while the buildings
 * are rebuilt from each text.
 */
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/world/map/map_building_profile.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

constexpr double kNow = 1699876800.0; // the fixture's server clock

class MapBuildingProfileTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        WriteConfig("appCfg", R"({"RefreshMapInterval": 60})");
        WriteConfig("map_resourceProduce", R"({"4": {"itv": 60, "amt": 1, "resCat": "XP", "resProb": "1"}})");
    }
    // Looked up at each use, so that no test holds on to a profile across a sign-in.
    static std::shared_ptr<MapBuildingProfile> Map() { return ProfileMgr::Get<MapBuildingProfile>(); }
    static void Load(const std::string& text) { UserProfile::Inst().ImportKey("MapStatus", engine::Value(text)); }
};

TEST_F(MapBuildingProfileTest, TheReplyBuildsTheBuildingsBesideTheFixedActivities) {
    int loads = 0;
    // Kept in a variable so that the same callback can be removed again; it refers to the local
    // loads and must not stay registered after the test.
    const Messenger<>::Callback counter = [&loads] { ++loads; };
    Messenger<>::AddListener(MapBuildingProfile::kLoadMapRecord, counter);
    Load(R"({"refreshTime": 100, "pos": {
        "p10": {"bt": 2, "code": "9_120"}, "p1": {"bt": 2, "code": "bad"},
        "v4": {"bt": 54}, "p2": {"bt": 7}, "p3": {"code": "1_1"},
        "bx2": {"bt": 3, "code": "9_4", "res": "XP"}, "b1": {"bt": 3, "code": "9_12", "state": 2, "t2": 50}},
        "boss": [4, 12], "killedBoss": [], "box": {"p1": {"box": 0}, "b1": {"box": 3, "lg": 2}}})");
    Messenger<>::RemoveListener(MapBuildingProfile::kLoadMapRecord, counter);
    EXPECT_EQ(loads, 1);

    std::vector<std::string> order;
    for (const auto& building : Map()->BuildingList())
        order.push_back(building->PosId);
    // Ids are ordered by length, then by letters. Plain text order would put bx2 right after b1,
    // and p10 before v3.
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "p1", "v3", "v4", "v5", "v6", "v7", "bx2", "p10"}))
        << "short ids first; unknown types, types without bt and activity entries are not taken";
    EXPECT_EQ(Map()->GetMapBuilding("v4")->BuildingType, MapBuildingType::ColSato);

    const auto mission = std::static_pointer_cast<MapBuilding_Common>(Map()->GetMapBuilding("p10"));
    // The code "9_120" splits at the underscore: 9 gives mode 309 and 120 is the level. The
    // unreadable code of p1 gives mode 0, but the building is still taken.
    EXPECT_EQ(mission->GameMode, 309);
    EXPECT_EQ(mission->MatchLevel, 120);
    EXPECT_EQ(std::static_pointer_cast<MapBuilding_Common>(Map()->GetMapBuilding("p1"))->GameMode, 0);

    const auto standing = std::static_pointer_cast<MapBuilding_Boss>(Map()->GetMapBuilding("bx2"));
    EXPECT_FALSE(standing->IsCaptured());
    EXPECT_FALSE(standing->IsCommonBoss());
    EXPECT_EQ(standing->ResourceType, "T1");
    // The entry has no "t2", so the server clock stands in; b1 brings its own value, 50.
    EXPECT_EQ(standing->LastCollectTime, kNow);
    const auto base = std::static_pointer_cast<MapBuilding_Boss>(Map()->GetMapBuilding("b1"));
    EXPECT_TRUE(base->IsCaptured());
    EXPECT_EQ(base->LastCollectTime, 50);

    // "killedBoss" is empty, so 12 can only come from b1, whose code is 9_12 and whose state is 2.
    // Boss 4 stands uncaptured at bx2.
    EXPECT_TRUE(Map()->IsKilledBoss(12)) << "a captured base counts as beaten";
    EXPECT_FALSE(Map()->IsKilledBoss(4));
    // An entry with box 0 counts as not received, just like a missing one would have to be told
    // apart from b1's 3.
    EXPECT_FALSE(Map()->HasReceiveExtraBox("p1"));
    EXPECT_TRUE(Map()->HasReceiveExtraBox("b1"));
    EXPECT_EQ(Map()->GetMapGainExtraBox("b1")->BoxLeagueLevel, 2);
    EXPECT_EQ(Map()->GetTutorialGuideBuilding()->PosId, "p1") << "no defence mission: the first mission";
    EXPECT_EQ(Map()->LastRefreshTime(), 100);
}

TEST_F(MapBuildingProfileTest, AttackedPositionsLastAcrossReloadsAndSignIns) {
    Load(R"({"pos": {"p1": {"bt": 2, "code": "1_1"}, "p2": {"bt": 2, "code": "2_1"},
                     "b1": {"bt": 3, "code": "9_4", "state": 2}, "b2": {"bt": 3, "code": "9_4"}}})");
    // Counts p1, p2 and b2. The fixed activities are in the list as well but are not counted.
    EXPECT_EQ(Map()->GetNotAttackedBuildingNum(), 3) << "the captured base is not attackable";
    Map()->FlagAttackedBuilding("p1");
    // The repeated mark counts once: the number falls from 3 to 2, not to 1.
    Map()->FlagAttackedBuilding("p1");
    EXPECT_EQ(Map()->GetNotAttackedBuildingNum(), 2);

    // A different mission at the same place, after the player signed in again.
    SignIn(7);
    // The mark belongs to the position, so it holds although the mission changed from 1_1 to 3_1.
    Load(R"({"pos": {"p1": {"bt": 2, "code": "3_1"}}})");
    EXPECT_TRUE(Map()->IsAttackedBuilding("p1"));
    Map()->RemoveAttackedBuilding("p1");
    EXPECT_FALSE(Map()->IsAttackedBuilding("p1"));

    // Another player on the device starts with nothing attacked.
    SignIn(8);
    // Marked as player 8; player 7 then gets a mission at the same position and must not see the
    // mark.
    Map()->FlagAttackedBuilding("p2");
    SignIn(7);
    Load(R"({"pos": {"p2": {"bt": 2, "code": "3_1"}}})");
    EXPECT_FALSE(Map()->IsAttackedBuilding("p2"));
}

TEST_F(MapBuildingProfileTest, TheRefreshIsDueOnlyAfterMoreThanTheInterval) {
    Load("{}");
    // Without a "refreshTime" in the text, the server clock counts as the last refresh.
    EXPECT_EQ(Map()->LastRefreshTime(), kNow);
    EXPECT_FALSE(Map()->RefreshDue(kNow + 60));
    EXPECT_TRUE(Map()->RefreshDue(kNow + 61));
}

TEST_F(MapBuildingProfileTest, WinningABossCapturesItsBaseAndDrawsItsFirstResource) {
    Load(R"({"pos": {"b1": {"bt": 3, "code": "9_4", "t2": 1}, "p1": {"bt": 2, "code": "1_1"}}})");
    // The resource table from SetUp has a single row, so the draw has one possible outcome.
    EXPECT_EQ(Map()->WinBoss("b1", 4), "T1");
    const auto boss = std::static_pointer_cast<MapBuilding_Boss>(Map()->GetMapBuilding("b1"));
    EXPECT_TRUE(boss->IsCaptured());
    // The win replaces the collect time 1 that came with the text.
    EXPECT_EQ(boss->LastCollectTime, kNow);
    EXPECT_TRUE(Map()->IsKilledBoss(4));
    EXPECT_EQ(Map()->WinBoss("p1", 4), "") << "no boss stands there";
    EXPECT_EQ(Map()->WinBoss("zz", 4), "");
}

TEST_F(MapBuildingProfileTest, ATextThatIsNoObjectLeavesOnlyTheActivitiesAndKeepsTheRest) {
    Load(R"({"pos": {"p1": {"bt": 2, "code": "1_1"}}, "killedBoss": [3]})");
    Load("[1, 2]");
    // The five are v3 to v7. The mission p1 is gone, but the beaten boss from the first text
    // stays.
    EXPECT_EQ(Map()->BuildingList().size(), 5u);
    EXPECT_TRUE(Map()->IsKilledBoss(3));
}

} // namespace
} // namespace Zarn
