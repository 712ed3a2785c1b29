#include "engine/base/log.h"
#include "engine/base/value.h"
#include "game/data/tables/cfg_update_mgr.h"
#include "game/data/tables/config_file_loader.h"
#include "game/data/tables/scriptable_cfg_data.h"
#include "game/data/tables/text_cfg_data.h"
#include "tests/game/data/tables/config_fixture.h"

#include <stdexcept>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Zarn::CfgDataCollection;
using Zarn::ConfigDataHelper;

// Records what it was loaded with; the text "throw" makes its load fail.
class CountingCfg : public Zarn::TextCfgData {
public:
    std::string ConfigFileName() const override { return "countCfg"; }
    int loads = 0;
    std::optional<std::string> seen;

protected:
    void Load(const std::optional<std::string>& text) override {
        ++loads;
        seen = text;
        if (text == "throw")
            throw std::runtime_error("broken table");
    }
};

class AssetCfg : public Zarn::IScriptableCfgData {
public:
    std::string ConfigFileName() const override { return "assetCfg"; }
    void LoadConfig(const engine::Value& asset) override {
        ++loads;
        wasNone = asset.IsNone();
    }
    int loads = 0;
    bool wasNone = false;
};

class CfgDataCollectionTest : public testing_support::ConfigFixture {};

TEST_F(CfgDataCollectionTest, OneInstancePerTypeUntilDropped) {
    WriteConfig("countCfg", "a");
    auto first = CfgDataCollection::GetTextCfg<CountingCfg>();
    EXPECT_EQ(first, CfgDataCollection::GetTextCfg<CountingCfg>());
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(first->seen, "a");

    CfgDataCollection::Unload<CountingCfg>();
    WriteConfig("countCfg", "b");
    auto second = CfgDataCollection::GetTextCfg<CountingCfg>();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->seen, "b");
    // A caller's table outlives the cache, with the data it was built from.
    EXPECT_EQ(first->seen, "a");

    CfgDataCollection::UnloadAll();
    EXPECT_NE(second, CfgDataCollection::GetTextCfg<CountingCfg>());
    CfgDataCollection::Unload<CountingCfg>();
    CfgDataCollection::Unload<CountingCfg>(); // not cached: nothing happens
}

TEST_F(CfgDataCollectionTest, LoadConfigParsesOnlyAChangedTextOrNothing) {
    CountingCfg table;
    table.LoadConfig("x");
    table.LoadConfig("x");
    EXPECT_EQ(table.loads, 1);
    table.LoadConfig("y");
    EXPECT_EQ(table.loads, 2);
    table.LoadConfig(std::nullopt);
    table.LoadConfig(std::nullopt);
    EXPECT_EQ(table.loads, 4);
    EXPECT_EQ(table.CfgDataContent(), std::nullopt);
    EXPECT_TRUE(table.IsRelativeToFile("countCfg"));
    EXPECT_FALSE(table.IsRelativeToFile("countcfg"));
}

TEST_F(CfgDataCollectionTest, ServerTextWinsUntilCleared) {
    WriteConfig("countCfg", "bundle");
    ConfigDataHelper::SetServerConfigData("countCfg", "server");
    {
        LogCapture log;
        EXPECT_EQ(CfgDataCollection::GetTextCfg<CountingCfg>()->seen, "server");
        EXPECT_TRUE(log.Has(LogLevel::Debug, "countCfg 从服务端读取"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a table the server sent is no fault";
    }
    ConfigDataHelper::ClearServerConfigData();
    CfgDataCollection::UnloadAll();
    EXPECT_EQ(CfgDataCollection::GetTextCfg<CountingCfg>()->seen, "bundle");

    // A server entry without text stands for no text; the bundle is not consulted.
    ConfigDataHelper::SetServerConfigData("countCfg", std::nullopt);
    CfgDataCollection::UnloadAll();
    EXPECT_EQ(CfgDataCollection::GetTextCfg<CountingCfg>()->seen, std::nullopt);
}

TEST_F(CfgDataCollectionTest, MissingFileLoadsNothingAndIsLogged) {
    LogCapture log;
    auto table = CfgDataCollection::GetTextCfg<CountingCfg>();
    EXPECT_EQ(table->loads, 1);
    EXPECT_EQ(table->seen, std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, "countCfg"));
}

TEST_F(CfgDataCollectionTest, FailedLoadReachesTheCallerOnceAndStaysCached) {
    WriteConfig("countCfg", "throw");
    EXPECT_THROW(CfgDataCollection::GetTextCfg<CountingCfg>(), std::runtime_error);
    auto table = CfgDataCollection::GetTextCfg<CountingCfg>();
    EXPECT_EQ(table->loads, 1);
    EXPECT_EQ(table->CfgDataContent(), "throw");
}

TEST_F(CfgDataCollectionTest, ReloadAllGivesEachCachedTypeANewInstance) {
    CfgDataCollection::ReloadAll(); // empty cache: nothing to do
    WriteConfig("countCfg", "old");
    auto before = CfgDataCollection::GetTextCfg<CountingCfg>();
    WriteConfig("countCfg", "new");
    CfgDataCollection::ReloadAll();
    auto after = CfgDataCollection::GetTextCfg<CountingCfg>();
    EXPECT_NE(before, after);
    EXPECT_EQ(before->seen, "old");
    EXPECT_EQ(after->seen, "new");
}

TEST_F(CfgDataCollectionTest, ScriptableTablesLoadOnceAndSurviveUnloadAll) {
    LogCapture log;
    auto table = CfgDataCollection::GetScriptableCfg<AssetCfg>();
    EXPECT_TRUE(table->wasNone); // no such asset
    CfgDataCollection::UnloadAll();
    EXPECT_EQ(table, CfgDataCollection::GetScriptableCfg<AssetCfg>());
    EXPECT_EQ(table->loads, 1);
}

TEST_F(CfgDataCollectionTest, NamesThatAreNotPlainFileNamesAreRefused) {
    WriteConfig("countCfg", "x");
    for (const char* name : {"../config/countCfg", "sub/countCfg", ".countCfg", "a\\b"}) {
        LogCapture log;
        EXPECT_EQ(Zarn::ConfigFileLoader::ConfigLoader(name, false), std::nullopt) << name;
        EXPECT_TRUE(log.Has(LogLevel::Error, "Refused")) << name;
    }
    EXPECT_EQ(Zarn::ConfigFileLoader::ConfigLoader("", true), std::nullopt);
}

TEST_F(CfgDataCollectionTest, VersionCodeIsTheNumberInTheVersionFile) {
    const struct {
        std::optional<std::string> text;
        int code;
    } cases[] = {{"12", 12}, {" 7\n", 7}, {"abc", 0}, {"99999999999", 0}, {std::nullopt, 0}};
    for (const auto& c : cases) {
        if (c.text)
            WriteConfig("versionCode", *c.text);
        else
            std::filesystem::remove(Zarn::ConfigFileLoader::ConfigFolder() + "/versionCode.json");
        LogCapture log;
        Zarn::CfgUpdateMgr::Init();
        EXPECT_EQ(Zarn::CfgUpdateMgr::BasicCfgVersionCode(), c.code) << c.text.value_or("<missing>");
    }
}

} // namespace
