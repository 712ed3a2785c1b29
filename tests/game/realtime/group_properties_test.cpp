/*
 * Checks the number-keyed property maps that GroupUtils builds for a pilot and for a plane alone.
 * Three config tables are written, the fixture signs a player in, and technology is stored in
 * UserProfile; both builders are then asked about plane B01. Their maps go through the same checks
 * first, and then the keys that set them apart are compared.
 */
#include "game/data/profiles/user_profile.h"
#include "game/realtime/groups/group_utils.h"

#include "game/data/profile_fixture.h"
#include "tests/game/planes/shipped_catalogue.h"

#include <gtest/gtest.h>

namespace {

using Zarn::UserProfile;
using Zarn::Realtime::GroupUtils;

class GroupProperties : public testing_support::ProfileFixture {};

// What the other players and the battle see of a pilot's plane: its level, technology and
// fittings in both maps, the weapon stock and premiums only in the full one.
TEST_F(GroupProperties, ThePlanesLoadoutGoesWithThePilot) {
    WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
    WriteConfig("planeUpgradeData", R"({"blueprint": {}, "maxBlueprint": {}, "gold": {}, "exp": {}, "exchangeGold": {},
        "donationGold": {}, "donationEqualNum": {}, "maxLevel": {"B": 3}})");
    WriteConfig("seasonManualMisc", R"({"season":[]})");
    SignIn(7);
    // Technology is keyed by plane, then by entry. C01 is the control: its "1" holds 5, so a
    // builder that mixed planes would show 5 instead of 2 under "1".
    UserProfile::Inst().ImportKey("OwnerTechnology", engine::Value(R"({"B01": {"1": 2, "4": 1}, "C01": {"1": 5}})"));
    const engine::ValueDict full = GroupUtils::GetPlayerProperties(3, "B01", "C1", "M1", 2);
    const engine::ValueDict plane = GroupUtils::GetPlaneRelatedProperty("B01");
    for (const engine::ValueDict* map : {&full, &plane}) {
        ASSERT_NE(map->Find("155"), nullptr);
        const auto tech = map->Find("155")->AsDict();
        // The assertion ends the test here, since the lines below dereference the nested map.
        ASSERT_NE(tech, nullptr);
        EXPECT_EQ(tech->Count(), 2u) << "only the flown plane's technology";
        EXPECT_EQ(tech->Find("1")->TryToInt32(), 2);
        EXPECT_EQ(tech->Find("4")->TryToInt32(), 1);
        EXPECT_EQ(map->Find("161")->TryToInt32(), 1) << "a plane never levelled reads level 1";
        EXPECT_NE(map->Find("152")->AsList(), nullptr);
        EXPECT_NE(map->Find("153")->AsList(), nullptr);
    }
    EXPECT_NE(full.Find("156"), nullptr);
    EXPECT_NE(full.Find("154"), nullptr);
    EXPECT_EQ(plane.Find("156"), nullptr) << "the plane map carries no weapons";
    EXPECT_EQ(full.Find("149")->ToString(), "B01");
}

} // namespace
