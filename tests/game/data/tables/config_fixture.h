#pragma once

#include "engine/device/paths.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

/// A content folder of its own for each test, with the table cache and the server texts emptied
/// before and after, so that tests see only the files they write.
class ConfigFixture : public ::testing::Test {
protected:
    ConfigFixture() { std::filesystem::create_directories(_content.Path() / "config"); }
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    void WriteConfig(const std::string& name, const std::string& text) {
        std::ofstream(_content.Path() / "config" / (name + ".json"), std::ios::binary) << text;
    }

private:
    static void Reset() {
        Zarn::CfgDataCollection::UnloadAll();
        Zarn::ConfigDataHelper::ClearServerConfigData();
    }

    TempFolder _content;
    ScopedEnv _contentEnv{engine::Paths::kContentDirVariable, _content.Path().string()};
};

} // namespace testing_support
