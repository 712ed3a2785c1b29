/*
 * Checks how a measured frame rate turns into a quality level, first through the pure Offer
 * function and then through a monitor running in a scene with simulated frame times. A silent
 * count applies its choice of quality and frame rate once the battle object is destroyed, while a
 * timed count starts after a delay and stops by itself. Quality and frame rate live in
 * preferences, caches and static settings shared by the whole process, so the fixture sets them
 * before each test and restores the static ones afterwards.
 */
#include "engine/device/preferences.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/effects/fps_monitor.h"
#include "game/battle/effects/quality_controller.h"
#include "game/startup/scenes/app_settings.h"
#include "game/support/kept_build_config.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using Zarn::FPSMonitor;
using Zarn::QualityLevel;

// The pairs sit close to the limits: at High, 28.0 drops a level and 28.5 does not, and at Medium,
// 9.9 drops while exactly 10.0 stays. Low has nothing beneath it, so even 2.0 keeps it.
TEST(FPSMonitorOffer, ATimedCountOffersOneLevelDownOnlyWhenSlowEnough) {
    const struct {
        QualityLevel level;
        float average;
        QualityLevel offered;
    } cases[] = {
        {QualityLevel::High, 28.0f, QualityLevel::Medium},   {QualityLevel::High, 28.5f, QualityLevel::High},
        {QualityLevel::Medium, 9.9f, QualityLevel::Low},     {QualityLevel::Medium, 10.0f, QualityLevel::Medium},
        {QualityLevel::Medium, 20.0f, QualityLevel::Medium}, {QualityLevel::Low, 2.0f, QualityLevel::Low},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FPSMonitor::Offer(c.level, c.average), c.offered) << int(c.level) << " at " << c.average;
}

class FPSMonitorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Preferences::SetInt("systemMemorySize", 4096);
        engine::Preferences::SetInt("QualityLevel", static_cast<int>(QualityLevel::Medium));
        engine::Preferences::SetInt(Zarn::FPSController::Key, static_cast<int>(Zarn::FPSQuality::Unlimited));
        // The cache is cleared after the preferences are written, so that a level left by an
        // earlier test cannot hide the stored Medium.
        Zarn::QualityController::ResetCache();
        engine::GameObject::Create("AppSettings").AddComponent<Zarn::AppSettings>();
    }
    void TearDown() override {
        Zarn::QualityController::ResetCache();
        engine::QualitySettings::resolutionScale = 1.0f;
        engine::QualitySettings::targetFrameRate = -1;
        SceneTest::TearDown();
    }
    /// A silent count over frames of `seconds` each, ended with the battle scene.
    void CountSilently(double seconds) {
        engine::GameObject& battle = engine::GameObject::Create("Level4");
        auto& monitor = battle.AddComponent<FPSMonitor>();
        EXPECT_FALSE(monitor.Counting()) << "a monitor waits to be started";
        monitor.SlienceCount();
        Frames(300, seconds);
        // The choice is made when the battle ends, so the object is destroyed and one more frame
        // is run before the caller reads the result.
        engine::Object::Destroy(&battle);
        Frame(seconds);
    }

    testing_support::KeptBuildConfig kept;
    testing_support::TempFolder data;
    // Declared after the folder because its initializer reads the folder's path; members are also
    // destroyed in reverse, so this one goes before the folder does.
    testing_support::ScopedEnv env{"CLOUDWING_DATA_DIR", data.Path().string()};
};

TEST_F(FPSMonitorTest, ASilentCountChoosesTheQualityAndFrameRateWhenTheBattleEnds) {
    const struct {
        double frameSeconds;
        QualityLevel level;
        Zarn::FPSQuality fps;
    } cases[] = {
        {1.0 / 50.0, QualityLevel::High, Zarn::FPSQuality::FPS_60},
        {1.0 / 20.0, QualityLevel::Medium, Zarn::FPSQuality::FPS_30},
        {1.0 / 8.0, QualityLevel::Low, Zarn::FPSQuality::FPS_30},
    };
    for (const auto& c : cases) {
        // Each case starts again from Medium and Unlimited, or it would inherit the previous
        // case's choice. The 20 fps case ends on Medium as well, so there it is the frame rate
        // that shows the count took effect.
        engine::Preferences::SetInt("QualityLevel", static_cast<int>(QualityLevel::Medium));
        engine::Preferences::SetInt(Zarn::FPSController::Key, static_cast<int>(Zarn::FPSQuality::Unlimited));
        Zarn::QualityController::ResetCache();
        Zarn::FPSController::SetFPSQuality(Zarn::FPSQuality::Unlimited);
        CountSilently(c.frameSeconds);
        EXPECT_EQ(Zarn::QualityController::QualityLevel(), c.level) << 1.0 / c.frameSeconds << " fps";
        EXPECT_EQ(Zarn::FPSController::FPSQuality(), c.fps) << 1.0 / c.frameSeconds << " fps";
    }
}

TEST_F(FPSMonitorTest, ATimedCountStopsAfterItsDurationAndCountsTheFrameRate) {
    auto& monitor = engine::GameObject::Create("Level4").AddComponent<FPSMonitor>();
    monitor.MinitorDuration = 1.0f;
    monitor.StartCount(0.5f);
    // Ten frames of 0.04 s make 0.4 s, short of the 0.5 s delay. Ten more reach 0.8 s, inside the
    // count, and the last thirty reach 2.0 s, past its end at about 1.5 s. The average expected is
    // 1 / 0.04 = 25.
    Frames(10, 0.04);
    EXPECT_FALSE(monitor.Counting()) << "not before the delay";
    Frames(10, 0.04);
    EXPECT_TRUE(monitor.Counting());
    Frames(30, 0.04);
    EXPECT_FALSE(monitor.Counting()) << "a timed count ends by itself";
    EXPECT_NEAR(monitor.Average(), 25.0f, 1.0f);
    EXPECT_EQ(Zarn::QualityController::QualityLevel(), QualityLevel::Medium) << "a timed count only offers";
}

} // namespace
