/*
 * Loads a series of settings texts into the static GameConfig, checks the China and OPPO answers
 * that follow from each, and then checks that a refused text leaves the last accepted one in
 * force.
 */
#include "game/startup/game_config.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

TEST(GameConfig, TheEditionDecidesWhatIsChinese) {
    struct Case {
        const char* settings;
        bool china;
        bool oppo;
    };
    // A load must not inherit the channel of the one before: the AppStore row without a channel
    // follows one with OPPO, yet expects false. The last row leaves Overseas loaded, which the
    // checks after the loop rely on.
    const Case cases[] = {
        {R"({"Platform": "Official"})", true, false},
        {R"({"Platform": "China", "Channel": "OPPO"})", true, true},
        {R"({"Platform": "AppStore", "Region": "China"})", true, false},
        {R"({"Platform": "AppStore", "Region": "Global"})", false, false},
        {R"({"Platform": "GooglePlay", "Channel": "oppo"})", false, true},
        {R"({"Platform": "Overseas"})", false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(GameConfig::Load(c.settings)) << c.settings;
        EXPECT_EQ(GameConfigExtensions::IsChinaVersion(), c.china) << c.settings;
        EXPECT_EQ(GameConfigExtensions::IsOppoChannel(), c.oppo) << c.settings;
    }
    EXPECT_EQ(GameConfig::PlatformName(), "Overseas");
    EXPECT_FALSE(GameConfig::Load(R"({"Platform": "Moon"})"));
    EXPECT_FALSE(GameConfig::Load("[]"));
    EXPECT_EQ(GameConfig::GetPlatform(), Platform::Overseas) << "a bad setting changes nothing";
    // GameConfig is static and outlives this test, so a plain desktop setting is left behind for
    // whatever runs next.
    GameConfig::Load(R"({"Platform": "Overseas", "Channel": "desktop", "Region": "Global"})");
}

} // namespace
} // namespace Zarn
