#include "engine/base/json.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/platform/sdk/channel_sdk_binding.h"
#include "game/platform/sdk/channel_sdk_utils.h"
#include "game/platform/sdk/role_data_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using Zarn::ChannelSdkUtils;

struct ResultCase {
    std::optional<std::string> text;
    std::map<std::string, std::string> parts;
    std::optional<std::int32_t> code;
};

// The result texts as the channel service writes them, and the odd ones a receiver must survive.
TEST(ChannelSdkResults, ResultTextsSplitGreedilyAndOnlyWholeNumbersAreCodes) {
    const ResultCase cases[] = {
        {"code=4&msg=10086", {{"code", "4"}, {"msg", "10086"}}, 4},
        {"code=29&msg=18&ext=", {{"code", "29"}, {"msg", "18"}, {"ext", ""}}, 29},
        {"code=9&msg=", {{"code", "9"}, {"msg", ""}}, 9},
        {"code=4&msg=a&msg=b", {{"code", "4&msg=a"}, {"msg", "b"}}, std::nullopt},
        {"code=5&msg=line one\nline two&ext=x\ny", {{"code", "5"}, {"msg", "line one\nline two"}, {"ext", "x\ny"}}, 5},
        {"hello", {}, std::nullopt},
        {std::nullopt, {}, std::nullopt},
        {"code=&msg=x", {{"code", ""}, {"msg", "x"}}, std::nullopt},
    };
    for (const ResultCase& c : cases) {
        const auto parts = ChannelSdkUtils::stringToDictionary(c.text);
        EXPECT_EQ(parts, c.parts) << c.text.value_or("(none)");
        EXPECT_EQ(ChannelSdkUtils::ReadCode(parts), c.code) << c.text.value_or("(none)");
    }
}

// A desktop carries no channel service: nothing it answers claims a sign-in or support, and the
// sub-channel falls back to the build's channel, asked again on every call.
TEST(ChannelSdkResults, WithoutTheServiceQueriesAnswerNothingAndTheChannelIsTheBuilds) {
    const std::string channel = Zarn::GameConfig::ChannelId();
    Zarn::GameConfig::SetChannelId("Local_Test");
    EXPECT_FALSE(Zarn::ChannelSdkBinding::IsInited());
    EXPECT_FALSE(Zarn::ChannelSdkBinding::IsLogined());
    EXPECT_FALSE(Zarn::ChannelSdkBinding::IsSupportMethod("submitExtraData"));
    EXPECT_EQ(Zarn::ChannelSdkBinding::GetUserId(), "");
    EXPECT_EQ(Zarn::ChannelSdkBinding::GetChannel_ChannelId(), "Local_Test");
    Zarn::GameConfig::SetChannelId("Local_Other");
    EXPECT_EQ(Zarn::ChannelSdkBinding::GetChannel_ChannelId(), "Local_Other") << "an empty answer is not cached";
    Zarn::GameConfig::SetChannelId(channel);
}

TEST(RoleData, TheReportHoldsThePlayerInTheServicesOrder) {
    Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    user.Reset();
    user.SetId(1042);
    user.SetUserAlias("Kite");
    user.SetLevel(7);
    user.SetDiamond(350);
    user.SetCreateAt("2026-03-01 08:00:00");
    // 08:00 in UTC+8 is midnight UTC.
    EXPECT_EQ(Zarn::RoleDataManager::RoleData(),
              R"({"dataType":"3","roleId":"1042","roleName":"Kite","roleLevel":"7","serverId":"1",)"
              R"("serverName":"1","moneyNum":"350","roleCTime":1772323200})");
    user.SetCreateAt("1772323200");
    EXPECT_NE(Zarn::RoleDataManager::RoleData().find(R"("roleCTime":1772323200})"), std::string::npos)
        << "the game server's own form, Unix seconds";
    user.Reset();
}

// The report is skipped only for the very player and level last seen: a second account that
// logs in at the same level after a logout is reported.
TEST(RoleData, ASecondAccountAtTheSameLevelIsReportedAgain) {
    EXPECT_TRUE(Zarn::RoleDataManager::Changed(11, 5));
    EXPECT_FALSE(Zarn::RoleDataManager::Changed(11, 5)) << "twice at the same level reports once";
    EXPECT_TRUE(Zarn::RoleDataManager::Changed(12, 5)) << "another account at the same level";
    EXPECT_TRUE(Zarn::RoleDataManager::Changed(12, 6)) << "a level-up";
    EXPECT_TRUE(Zarn::RoleDataManager::Changed(11, 6));
}

} // namespace
