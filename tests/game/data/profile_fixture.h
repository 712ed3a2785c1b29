#pragma once

#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

/// A running engine on a manual clock with a server clock, a data folder (for the preference
/// store) and a content folder of its own, and the player data reset as a login resets it.
class ProfileFixture : public SceneTest {
protected:
    static constexpr std::int64_t kMondayNoonMs = 1699876800000; // 2023-11-13 12:00:00 UTC, a Monday

    ProfileFixture() { std::filesystem::create_directories(_content.Path() / "config"); }

    void SetUp() override {
        engine::Preferences::Reload();
        SceneTest::SetUp();
        timeManager = &engine::GameObject::Create("TimeManager").AddComponent<Zarn::TimeManager>();
        ResetPlayerData();
        timeManager->ResetServerTime(kMondayNoonMs);
    }
    void TearDown() override {
        ResetPlayerData();
        SceneTest::TearDown();
        engine::Preferences::Reload();
    }

    void WriteConfig(const std::string& name, const std::string& text) {
        std::ofstream(_content.Path() / "config" / (name + ".json"), std::ios::binary) << text;
        Zarn::CfgDataCollection::UnloadAll();
    }
    /// What the login scene does before each login, with the player's id then set by the reply.
    static void SignIn(std::int32_t id) {
        Zarn::ProfileMgr::UnloadAll();
        Zarn::LocalUserProfile::ClearKeyCaches();
        Zarn::UserProfile::Inst().Reset();
        Zarn::UserProfile::Inst().SetId(id);
    }

    Zarn::TimeManager* timeManager = nullptr;

private:
    static void ResetPlayerData() {
        SignIn(0);
        Zarn::UserProfile::Inst().SetZoom(0.0);
        Zarn::SGData::ClearAll();
        Zarn::CfgDataCollection::UnloadAll();
        Zarn::ConfigDataHelper::ClearServerConfigData();
    }

    TempFolder _content;
    TempFolder _data;
    ScopedEnv _contentEnv{engine::Paths::kContentDirVariable, _content.Path().string()};
    ScopedEnv _dataEnv{"CLOUDWING_DATA_DIR", _data.Path().string()};
};

} // namespace testing_support
