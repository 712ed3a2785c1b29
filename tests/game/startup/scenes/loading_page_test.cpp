/*
 * Runs a loading page in a test scene and checks what its bar and text show after a known stretch
 * of frame time. The fixture makes a fresh page for each scene test; a test sets a target and a
 * speed, lets frames pass and reads the value back. Stopping, download reports and the awaitable
 * wait act on that same progress value. The version line is a plain string function and needs no
 * scene.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"
#include "game/startup/scenes/loading_page.h"
#include "game/ui/binding/root_model_view.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class LoadingBar : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Raised so that the one-second frames used below count in full and the sums stay simple.
        engine::Time::SetMaximumDeltaTime(10.0f);
        engine::GameObject& object = engine::GameObject::Create("LoadingPage");
        object.AddComponent<Zarn::RootModelView>();
        page = &object.AddComponent<ZarnGUI::LoadingPage>();
        Frame();
    }
    // Declared before env, which takes its path while the fixture is being built.
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{"CLOUDWING_DATA_DIR", data.Path().string()};
    ZarnGUI::LoadingPage* page = nullptr;
};

TEST_F(LoadingBar, CreepsAtItsSpeedAndNeverPastItsCeiling) {
    page->SetLoadingProgress(0.0f, 0.7f, 0.1f, "UpdateAssets");
    Frames(5, 1.0f);
    EXPECT_NEAR(page->LoadingProgress(), 0.5f, 1e-4f);
    // Five more seconds at 0.1 would reach 1.0, so only the ceiling holds the bar at 0.7.
    Frames(5, 1.0f);
    EXPECT_FLOAT_EQ(page->LoadingProgress(), 0.7f);
    // A start below 0 keeps the value; a ceiling above 1 is clamped; a lower ceiling pulls back.
    page->SetLoadingProgress(-1.0f, 1.5f, 0.1f, "Loading");
    EXPECT_FLOAT_EQ(page->MaxProgress(), 1.0f);
    EXPECT_FLOAT_EQ(page->LoadingProgress(), 0.7f);
    page->SetLoadingProgress(-1.0f, 0.4f, 0.1f, "Loading");
    Frame();
    EXPECT_FLOAT_EQ(page->LoadingProgress(), 0.4f);
}

TEST_F(LoadingBar, StopsAndResumesAndShowsADownloadOnlyUntilItsNextFrame) {
    page->SetLoadingProgress(0.0f, 1.0f, 0.2f, "Loading");
    page->StopLoadProgress();
    // At 0.2 a second a running bar would be at 0.6 by now.
    Frames(3, 1.0f);
    EXPECT_FLOAT_EQ(page->LoadingProgress(), 0.0f);
    page->ResumeLoadProgress();
    Frames(1, 1.0f);
    EXPECT_NEAR(page->LoadingProgress(), 0.2f, 1e-4f);
    page->SetDownloadProgress(0.5f, "2 MB of 4 MB");
    EXPECT_EQ(page->LoadingText(), "2 MB of 4 MB");
    EXPECT_FALSE(page->Running());
    Frame();
    EXPECT_NE(page->LoadingText(), "2 MB of 4 MB");
    EXPECT_FLOAT_EQ(page->LoadingProgress(), 0.5f);
}

TEST_F(LoadingBar, WaitForFilledReachesItsMarkInTimeAndReturnsAtOnceWhenPastIt) {
    page->SetLoadingProgress(0.0f, 0.3f, 0.01f, "Loading");
    bool done = false;
    page->StartRoutine([](ZarnGUI::LoadingPage* p, bool* d) -> engine::Routine {
        co_await p->WaitForFilled(0.7f, 0.5f);
        *d = true;
    }(page, &done));
    // At its own speed of 0.01 the bar would need 40 seconds from 0.3 to 0.7; the wait has to get
    // there in 0.5, and six frames give it 0.6.
    Frames(6, 0.1f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(page->LoadingProgress(), 0.7f, 1e-4f);
    // Already past the mark: nothing changes.
    page->SetLoadingProgress(0.8f, 1.0f, 0.0f, "Loading");
    page->StopLoadProgress();
    done = false;
    page->StartRoutine([](ZarnGUI::LoadingPage* p, bool* d) -> engine::Routine {
        co_await p->WaitForFilled(0.7f, 0.5f);
        *d = true;
    }(page, &done));
    // No frame has passed since the routine started, so the wait must have ended without
    // suspending.
    EXPECT_TRUE(done);
    EXPECT_FALSE(page->Running());
}

TEST(LoadingVersion, ShowsTheGameAndAMovedOnContentVersionWithoutBuildCodes) {
    const struct {
        const char* game;
        const char* content;
        const char* line;
    } cases[] = {
        {"1.0.0", "1.0.0", "v1.0.0"},
        {"1.0.0", "", "v1.0.0"},
        {"1.0.0", "1.0.3", "v1.0.0 \u00B7 1.0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZarnGUI::LoadingPage::VersionLine(c.game, c.content), c.line) << c.game << " / " << c.content;
}

} // namespace
