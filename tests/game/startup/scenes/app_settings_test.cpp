/*
 * Runs the settings component in a test scene and judges it by the log entries it causes. The
 * fixture records every entry from set-up on, and the test counts exact level and message pairs
 * before and after the object is destroyed.
 */
#include "engine/base/log.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/startup/scenes/app_settings.h"
#include "game/support/kept_build_config.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class DeviceSettings : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The callback captures this fixture, so TearDown has to remove it before the fixture and
        // its list go away.
        listener = engine::Log::AddListener([this](const engine::LogEntry& entry) { lines.push_back(entry); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        SceneTest::TearDown();
    }
    int Count(engine::LogLevel level, const std::string& message) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogEntry& entry) {
            return entry.level == level && entry.message == message;
        }));
    }

    testing_support::KeptBuildConfig kept;
    // The folder must be declared before the variable below, whose initializer reads its path;
    // destruction then runs in reverse, restoring the variable before the folder goes.
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{"CLOUDWING_DATA_DIR", data.Path().string()};
    std::vector<engine::LogEntry> lines;
    int listener = 0;
};

// Start-up selects the game's rendering level and names it in the log; every low-memory notice
// of the system is a warning while the settings live, and none after they are gone.
TEST_F(DeviceSettings, LogTheQualityLevelAndWarnOfLowMemoryWhileTheyLive) {
    // Starting from level 0 makes the later 6 proof that the component chose the level, not a
    // leftover from another test.
    engine::QualitySettings::SelectLevel(0);
    engine::GameObject& object = engine::GameObject::Create("AppSettings");
    object.AddComponent<Zarn::AppSettings>();
    Frame();
    EXPECT_EQ(engine::QualitySettings::level, 6);
    EXPECT_EQ(Count(engine::LogLevel::Info, "Quality : Cloudwing"), 1);

    engine->ReportLowMemory();
    engine->ReportLowMemory();
    EXPECT_EQ(Count(engine::LogLevel::Warning, "ApplicationOnLowMemory"), 2);

    engine::Object::Destroy(&object);
    Frame();
    engine->ReportLowMemory();
    // The list is never cleared, so the count covers the whole test: it stays at 2 if the third
    // report logged nothing.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "ApplicationOnLowMemory"), 2);
}

} // namespace
