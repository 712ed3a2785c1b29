#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/data/profiles/user_alias_profile.h"
#include "game/data/profiles/user_profile.h"

#include "game/data/profile_fixture.h"

#include <exception>
#include <string>
#include <vector>

namespace Zarn {
namespace {

using engine::Value;
using engine::ValueDict;

class UserProfileTest : public testing_support::ProfileFixture {
protected:
    UserProfile& user = UserProfile::Inst();

    /// The reply import as the request client runs it: every writable key by priority, a key
    /// that fails is logged and skipped. Answers the keys in the order they were written.
    static std::vector<std::string> Import(const ValueDict& reply) {
        std::vector<std::string> written;
        for (const std::string& key : UserProfile::ImportKeys(reply)) {
            try {
                UserProfile::Inst().ImportKey(key, *reply.Find(key));
                written.push_back(key);
            } catch (const std::exception& error) {
                engine::Log::Error("ImportUserData : " + key + " " + error.what());
            }
        }
        return written;
    }
};

TEST_F(UserProfileTest, ImportWritesIdAndZoneFirstAndTheScriptChunkLast) {
    ValueDict reply{{"LuaDebug", Value("print(1)")},  {"Gold", Value(std::int64_t{120})},
                    {"MiscRes", Value("{\"R1\":3}")}, {"Zoom", Value(std::int64_t{28800})},
                    {"code", Value(std::int64_t{0})}, {"UserAlias", Value(std::int64_t{42})},
                    {"id", Value(std::int64_t{7})},   {"Reputation", Value("{\"value\":40,\"time\":5}")}};
    const std::vector<std::string> order = Import(reply);

    const std::vector<std::string> expected{"id", "Zoom", "Gold", "UserAlias", "Reputation", "MiscRes", "LuaDebug"};
    EXPECT_EQ(order, expected) << "unknown keys such as \"code\" are no property";
    EXPECT_EQ(user.id(), 7);
    EXPECT_EQ(user.Zoom(), 28800.0);
    EXPECT_EQ(user.Gold(), 120);
    EXPECT_EQ(user.UserAlias(), "42") << "any value reaches a text property by its text";
    EXPECT_EQ(ProfileMgr::ReputationProfile()->ReputationValue(), 40);
    EXPECT_EQ(ProfileMgr::MiscResProfile()->GetResAmount("R1"), 3);
}

TEST_F(UserProfileTest, AFailingKeyIsLoggedAndTheOthersStillLand) {
    engine::LogCapture log;
    const ValueDict reply{{"UserAliasData", Value("{\"changed\":\"many\"}")}, {"Diamond", Value(std::int64_t{9})}};
    const std::vector<std::string> written = Import(reply);
    EXPECT_EQ(written, std::vector<std::string>{"Diamond"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ImportUserData : UserAliasData"), 1);
    EXPECT_EQ(user.Diamond(), 9);
}

TEST_F(UserProfileTest, CurrencyAndTeamRules) {
    user.SetDiamond(50);
    user.SetCreditDiamond(20);
    EXPECT_EQ(user.Diamond(), 30);
    user.SetCreditDiamond(0);
    user.SetDiamond(-5);
    user.SetGold(-1);
    EXPECT_EQ(user.Diamond(), 0);
    EXPECT_EQ(user.Gold(), 0);
    user.SetTeamId(0);
    EXPECT_FALSE(user.InTeam());
    user.SetTeamId(31);
    EXPECT_TRUE(user.InTeam());
}

TEST_F(UserProfileTest, UserAliasDataDecidesTheFreeRename) {
    struct Case {
        const char* text;
        std::int32_t changeTime;
    };
    const auto alias = ProfileMgr::UserAliasProfile();
    for (const Case c : {Case{"{\"changed\":0}", 0}, Case{"{\"changed\":\"1\"}", 1}, Case{"[3]", 1}, Case{"{}", 0}}) {
        UserProfile::Inst().ImportKey("UserAliasData", Value(c.text));
        EXPECT_EQ(alias->ChangeTime(), c.changeTime) << c.text;
        EXPECT_EQ(alias->CanUserAliasChange(), c.changeTime < 1) << c.text;
    }
}

TEST_F(UserProfileTest, ExperienceSetsLevelAndReportsOnlyRealRises) {
    WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250, "4": 400})");
    WriteConfig("expSource", "{}");
    // A rise looks up the planes the new level unlocks; this catalogue has none.
    WriteConfig(
        "planeEtcInfo",
        R"({"id": "code|open|cat|nat|ord|pushOrd|avl|ulkt|ulka|cost|advCost|scale|tps|eps|iBp|bp|reCost|date|sellGold|secBuyCost|devCharScale|scoreFix"})");
    int broadcasts = 0;
    const Messenger<>::Callback count = [&broadcasts] { ++broadcasts; };
    Messenger<>::AddListener(GameWatchdog::EventKey_PlayerUpgrade, count);

    user.SetExp(150); // the first level of a login is no rise
    EXPECT_EQ(user.Level(), 2);
    EXPECT_FLOAT_EQ(user.ExpProgress(), 50.0f / 150.0f);
    EXPECT_FALSE(SGData::HasKey(GameWatchdog::EventKey_PlayerUpgrade, SGData::DataScope::Game));

    user.SetExp(450); // two levels up: one pending event with the final level
    EXPECT_EQ(user.Level(), 4);
    EXPECT_EQ(user.ExpProgress(), 1.0f) << "the top level shows a full bar";
    EXPECT_EQ(SGData::GetInt(GameWatchdog::EventKey_PlayerUpgrade, 0, SGData::DataScope::Game), 4);
    EXPECT_EQ(broadcasts, 1);

    user.SetLevel(3); // a fall reports nothing
    user.Reset();
    EXPECT_EQ(user.Level(), -1);
    EXPECT_EQ(user.Exp(), 0);
    EXPECT_EQ(broadcasts, 1);
    Messenger<>::RemoveListener(GameWatchdog::EventKey_PlayerUpgrade, count);
}

TEST_F(UserProfileTest, TheZoneReachesTheServerClock) {
    user.SetZoom(3600.0);
    EXPECT_EQ(TimeManager::Zoom(), 3600.0);
    EXPECT_EQ(timeManager->ClientTrustyNowTime().Hour(), 13);
}

} // namespace
} // namespace Zarn
