#include "engine/scene/game_object.h"
#include "game/data/profiles/user_profile.h"
#include "game/ui/binding/property.h"
#include "game/world/map/views/activity/view_map_building_activity.h"

#include "game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace Zarn {
namespace {

// The activity buildings read the player's medals and the activities' tables; the limited-time event
// below runs for a century from the epoch, so that it is open whatever the clock of the test.
class ActivityViewsTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        SignIn(7);
        // The shipped game constants, whose unlock medals the views test against.
        std::ifstream misc(std::string(CW_BUILD_CONTENT_DIR) + "/config/miscCfg.json", std::ios::binary);
        WriteConfig("miscCfg", std::string(std::istreambuf_iterator<char>(misc), {}));
        WriteConfig("limitedTimeActPeriod",
                    R"({"CLG_SC": [{"id": 1, "s": "01/01/1970 00:00:00", "h": 900000, "p": 8}]})");
    }
    static void Medals(std::int32_t best) {
        UserProfile::Inst().ImportKey("MedalRecord", engine::Value(R"({"hmm": )" + std::to_string(best) + "}"));
    }
    template <typename View>
    View& Make() {
        return engine::GameObject::Create("Building").AddComponent<View>();
    }
};

TEST_F(ActivityViewsTest, ALockedLimitedTimeEventStaysHiddenWhileAModeIsOpen) {
    auto& view = Make<ViewMapBuilding_LimitedTimeActivity>();
    view.RefreshUI();
    EXPECT_FALSE(view.IsVisible()) << "locked: the refresh stops after hiding it";
    Medals(250);
    view.RefreshUI();
    EXPECT_TRUE(view.IsVisible()) << "unlocked, the open mode shows";
}

TEST_F(ActivityViewsTest, ALockedOfficerBaseIsHiddenEvenInItsWindow) {
    WriteConfig("colSatoPeriod", R"({"maxStage": 2, "period": [{"id": 1, "from": {"days": 0, "hours": 0,
                                    "minutes": 0}, "sustain": 168}]})");
    WriteConfig("colSatoMission", R"({"levels": {"1": {"lv": 6, "pc": "C", "wave": ["3"]},
                                                 "2": {"lv": 9, "pc": "C", "wave": ["4"]}}, "terrain": {}})");
    auto& view = Make<ViewMapBuilding_ColSato>();
    view.RefreshUI();
    EXPECT_FALSE(view.IsVisible());
    Medals(400);
    view.RefreshUI();
    EXPECT_TRUE(view.IsVisible());
    // The stage line and the countdown the base shows.
    for (const char* name : {"LevelStatus", "TimeLeft", "Level"}) {
        auto* text =
            dynamic_cast<Property<std::string>*>(view.FindProperty(name, std::string("_private") + name + "Property"));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_FALSE(text->Value.empty()) << name;
    }
}

} // namespace
} // namespace Zarn
