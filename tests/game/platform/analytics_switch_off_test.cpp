#include "game/platform/analytics/game_analysis.h"

#include <gtest/gtest.h>

namespace {

// Whether the report of a build with the analytics switch can be called.
template <typename Reports>
constexpr bool kHasSwitchedReports = requires { Reports::GA_AttackDrGhost(); };

TEST(AnalyticsSwitch, IsOffSoTheServiceOnlyReportsDoNotExist) {
    static_assert(!kHasSwitchedReports<Zarn::GameAnalysis>);
    SUCCEED();
}

} // namespace
