#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/battle/modes/terrain_name.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"
#include "tests/game/data/tables/config_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Value;

// The shipped text of a table, parsed, as the base that a case changes one member of.
std::shared_ptr<engine::ValueDict> Shipped(const std::string& name) {
    return engine::Json::Parse(
               testing_support::ReadAll(std::string(CW_BUILD_CONTENT_DIR) + "/config/" + name + ".json"))
        .AsDict();
}

std::string With(const std::string& name, const char* key, const Value& value) {
    auto dict = Shipped(name);
    dict->Set(key, value);
    return engine::Json::Write(Value(dict));
}

std::string Without(const std::string& name, const char* key) {
    auto dict = Shipped(name);
    dict->Remove(key);
    return engine::Json::Write(Value(dict));
}

TEST(MiscCfgDataTest, TextsThatAreNotObjectsChangeNothing) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"[1]"},
          std::optional<std::string>{"5"}, std::optional<std::string>{"{broken"}}) {
        Zarn::MiscCfgData misc;
        LogCapture log;
        misc.LoadConfig(text);
        EXPECT_EQ(log.Count(LogLevel::Error, "数据配置错误!"), 1) << text.value_or("<none>");
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_EQ(misc.Slot5Price(), 0);
        EXPECT_EQ(misc.CKeyMax(), "");
    }
}

TEST(MiscCfgDataTest, MissingMemberIsNamedOnceAndTheRestLoads) {
    Zarn::MiscCfgData misc;
    LogCapture log;
    misc.LoadConfig(Without("miscCfg", "MaxFriendCount"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "MaxFriendCount 字段未配置!"));
    EXPECT_EQ(misc.MaxFriendCount(), 0);
    EXPECT_GT(misc.ChatTextLimit(), 0);
}

TEST(MiscCfgDataTest, ValuesConvertToTheKeysType) {
    const struct {
        const char* key;
        Value given;
        Value expected;
    } cases[] = {
        {"Slot5Price", 12.5, 12}, {"Slot5Price", 13.5, 14},         {"Slot5Price", "7", 7},
        {"Slot5Price", true, 1},  {"FreeDiamondVisible", 0, false}, {"FreeDiamondVisible", "true", true},
        {"CKeyMax", 3, "3"},      {"DM_Gold", "2.5", 2.5f},         {"CKeyMax", 0.5, "0.5"},
    };
    for (const auto& c : cases) {
        Zarn::MiscCfgData misc;
        LogCapture log;
        misc.LoadConfig(With("miscCfg", c.key, c.given));
        EXPECT_EQ(log.Errors(), 0) << c.key << " " << c.given.ToString();
        const std::string key = c.key;
        Value got = key == "Slot5Price"           ? Value(misc.Slot5Price())
                    : key == "FreeDiamondVisible" ? Value(misc.FreeDiamondVisible())
                    : key == "DM_Gold"            ? Value(misc.DM_Gold())
                                                  : Value(misc.CKeyMax());
        EXPECT_EQ(got, c.expected) << c.key << " " << c.given.ToString();
    }
}

TEST(MiscCfgDataTest, UnconvertibleOrNullValuesKeepTheEarlierValue) {
    Zarn::MiscCfgData misc;
    misc.LoadConfig(With("miscCfg", "Slot6Price", 240));
    for (const Value& bad : {Value("abc"), Value::NewDict(), Value(1e12)}) {
        LogCapture log;
        misc.LoadConfig(With("miscCfg", "Slot6Price", bad));
        EXPECT_GE(log.Errors(), 1) << bad.ToString();
        EXPECT_EQ(misc.Slot6Price(), 240);
    }
    LogCapture log;
    misc.LoadConfig(With("miscCfg", "Slot6Price", Value()));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(misc.Slot6Price(), 240);
}

TEST(MiscCfgDataTest, AReloadThatLacksAKeyKeepsItsValueAndBaseMembersAreIgnored) {
    Zarn::MiscCfgData misc;
    auto dict = Shipped("miscCfg");
    dict->Set("ConfigFileName", "other");
    dict->Set("CfgDataContent", "other");
    misc.LoadConfig(engine::Json::Write(Value(dict)));
    EXPECT_EQ(misc.ConfigFileName(), "miscCfg");
    const int friends = misc.MaxFriendCount();
    ASSERT_GT(friends, 0);
    LogCapture log;
    misc.LoadConfig(Without("miscCfg", "MaxFriendCount"));
    EXPECT_EQ(log.Count(LogLevel::Error, "MaxFriendCount 字段未配置!"), 1);
    EXPECT_EQ(misc.MaxFriendCount(), friends);
}

TEST(MiscCfgDataTest, ThemePlaneLevelFallsBackToTheSLevel) {
    Zarn::MiscCfgData misc;
    misc.LoadConfig(With("miscCfg", "ThemePlaneExperienceLevel_S", 30));
    EXPECT_EQ(misc.GetThemePlaneExperienceLevel(Zarn::PlaneCategory::C), misc.ThemePlaneExperienceLevel_C());
    EXPECT_EQ(misc.GetThemePlaneExperienceLevel(Zarn::PlaneCategory::A), misc.ThemePlaneExperienceLevel_A());
    for (auto category : {Zarn::PlaneCategory::None, Zarn::PlaneCategory::S2, Zarn::PlaneCategory::X})
        EXPECT_EQ(misc.GetThemePlaneExperienceLevel(category), 30);
}

TEST(AppCfgDataTest, MissingMemberAndNonObjectText) {
    Zarn::AppCfgData app;
    {
        LogCapture log;
        app.LoadConfig(Without("appCfg", "WWWTimeOut"));
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Has(LogLevel::Error, "WWWTimeOut 字段未配置!"));
        EXPECT_EQ(app.WWWTimeOut(), 0.0f);
    }
    Zarn::AppCfgData fresh;
    LogCapture log;
    fresh.LoadConfig("5");
    EXPECT_TRUE(log.Has(LogLevel::Error, "数据配置错误!"));
    EXPECT_EQ(fresh.CrashAltitude(), 0);
    EXPECT_EQ(fresh.GetSkyOffset("HL"), 0);
}

TEST(AppCfgDataTest, PerTerrainMembersFallBackToTheGeneralValue) {
    auto dict = Shipped("appCfg");
    dict->Set("SkyOffset", 7);
    dict->Set("SkyOffset_HG", -20);
    dict->Set("CrashAltitude", 9);
    dict->Set("CrashAltitude_HM", 1.6);
    dict->Set("CrashAltitude_XS", 2.5);
    dict->Set("CrashAltitude_HY", "oops");
    dict->Set("RefreshMapInterval", "12");
    dict->Remove("CrashAltitude_PY");
    Zarn::AppCfgData app;
    app.LoadConfig(engine::Json::Write(Value(dict)));
    EXPECT_EQ(app.GetSkyOffset("HG"), -20);
    EXPECT_EQ(app.GetSkyOffset("Level4"), 7);
    EXPECT_EQ(app.GetCrashAltitude(Zarn::TerrainName::HM), 2);
    EXPECT_EQ(app.GetCrashAltitude(Zarn::TerrainName::XS), 2);
    EXPECT_EQ(app.GetCrashAltitude(Zarn::TerrainName::HY), 9);
    EXPECT_EQ(app.GetCrashAltitude(Zarn::TerrainName::PY), 9);
    EXPECT_EQ(app.RefreshMapInterval(), 12);
}

} // namespace
