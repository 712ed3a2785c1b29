#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/platform/debug/app_debug.h"
#include "game/platform/sdk/android_prefs.h"
#include "game/platform/sdk/android_premission_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_mgr.h"
#include "support/temp_folder.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::DeviceInfo;
using Zarn::AndroidPremissionMgr;

class DeviceServices : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Preferences::Reload();
    }
    void TearDown() override {
        engine::Preferences::DeleteAll();
        SceneTest::TearDown();
        engine::Preferences::Reload();
    }

    testing_support::TempFolder data;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, (data.Path() / "data").string()};
};

TEST_F(DeviceServices, TheResetPreferenceWipesTheDataOnAnIPhoneOnly) {
    fs::create_directories(data.Path() / "data");
    std::ofstream(data.Path() / "data" / "save.bin") << "progress";
    engine::Preferences::SetInt(Zarn::AppDebug::kResetKey, 1);
    engine::Preferences::SetString("Other", "kept");

    EXPECT_FALSE(Zarn::AppDebug::ResetIfAsked(DeviceInfo::RuntimePlatform::Android));
    EXPECT_FALSE(Zarn::AppDebug::ResetIfAsked(DeviceInfo::RuntimePlatform::LinuxPlayer));
    EXPECT_TRUE(fs::exists(data.Path() / "data" / "save.bin"));
    EXPECT_EQ(engine::Preferences::GetString("Other"), "kept");

    EXPECT_TRUE(Zarn::AppDebug::ResetIfAsked(DeviceInfo::RuntimePlatform::IPhonePlayer));
    EXPECT_FALSE(fs::exists(data.Path() / "data" / "save.bin"));
    EXPECT_FALSE(engine::Preferences::HasKey(Zarn::AppDebug::kResetKey));
    EXPECT_FALSE(engine::Preferences::HasKey("Other"));
    EXPECT_FALSE(Zarn::AppDebug::ResetIfAsked(DeviceInfo::RuntimePlatform::IPhonePlayer)) << "once only";
}

TEST_F(DeviceServices, TheSystemPreferencesOfADesktopGiveTheDefaults) {
    EXPECT_TRUE(Zarn::AndroidPrefs::Edit().IsNone());
    EXPECT_FALSE(Zarn::AndroidPrefs::HasKey("k"));
    EXPECT_EQ(Zarn::AndroidPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(Zarn::AndroidPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(Zarn::AndroidPrefs::GetLong("k", 1LL << 40), 1LL << 40);
    EXPECT_EQ(Zarn::AndroidPrefs::GetFloat("k", 0.5f), 0.5f);
    EXPECT_TRUE(Zarn::AndroidPrefs::GetBool("k", true));
}

// A component whose routine waits on the storage check, as a picture share does.
class WaitsForStorage : public engine::Component {
public:
    bool passed = false;

protected:
    void OnFirstFrame() override { StartRoutine(Wait()); }

private:
    engine::Routine Wait() {
        co_await AndroidPremissionMgr::Check();
        passed = true;
    }
};

class StorageCheck : public ZarnGUI::testing::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        sources["ConfirmPage"] = R"(<Object name="ConfirmPage"><RectTransform/><RootModelView/><DialogPage/></Object>)";
    }
    static ZarnGUI::DialogPage* Dialog() {
        return On("ConfirmPage") ? dynamic_cast<ZarnGUI::DialogPage*>(ZarnGUI::PageMgr::GetExistedPage("ConfirmPage"))
                                 : nullptr;
    }

    // The data folder lies under a file, so it cannot be made until the file is gone.
    testing_support::TempFolder data;
    bool blocked = static_cast<bool>(std::ofstream(data.Path() / "blocker") << "x");
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, (data.Path() / "blocker" / "data").string()};
};

// The check passes once per process, so this is its one test.
TEST_F(StorageCheck, WaitsUntilTheDataFolderCanBeWrittenAndTellsThePlayerMeanwhile) {
    ASSERT_TRUE(blocked);
    // The data folder cannot be made yet: storage reads as refused.
    EXPECT_FALSE(AndroidPremissionMgr::CheckAndRequestPermission(AndroidPremissionMgr::kStoragePermission, true));
    EXPECT_TRUE(AndroidPremissionMgr::CheckAndRequestPermission(AndroidPremissionMgr::kStoragePermission, false))
        << "a permission that is not required never holds the caller up";

    auto& waiter = engine::GameObject::Create("Share").AddComponent<WaitsForStorage>();
    Frames(5);
    EXPECT_FALSE(waiter.passed);
    ASSERT_NE(Dialog(), nullptr) << "the player is told what is missing";
    EXPECT_EQ(Dialog()->Message(), "PermissionRequestMsg");

    // Tapped before anything changed: asked again.
    Dialog()->OnTapCenterBtn();
    Frames(3);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(waiter.passed);

    fs::remove(data.Path() / "blocker");
    Dialog()->OnTapCenterBtn();
    Frames(3);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(AndroidPremissionMgr::PermissionCheckPassed());
    EXPECT_TRUE(waiter.passed);
}

} // namespace
