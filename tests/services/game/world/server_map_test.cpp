#include "services/game/game_call.h"
#include "services/game/world/server_map.h"
#include "services/server_context.h"

#include "support/temp_folder.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Services::GameCall;
using Zarn::Services::PlayerRecord;
using Zarn::Services::ServerMap;

/// A call of a level-1 player on a server context of its own, with the shipped map tables.
class MapCall {
public:
    MapCall() {
        engine::ValueDict profile;
        profile.Set("Exp", 0);
        _call.SetPlayer(PlayerRecord{1, "user", std::move(profile)});
    }
    GameCall& Call() { return _call; }
    engine::ValueDict Building(const char* posId) {
        const auto map = engine::Json::Parse(_call.Player().profile.At("MapStatus").ToString()).AsDict();
        const engine::Value* building = map->At("pos").AsDict()->Find(posId);
        return building != nullptr ? *building->AsDict() : engine::ValueDict();
    }
    void Win(const char* posId, std::int32_t level) {
        ServerMap map(_call);
        map.WinBattle(posId, level);
        map.Save();
    }

private:
    testing_support::ScopedEnv _content{"CLOUDWING_CONTENT_DIR", CW_BUILD_CONTENT_DIR};
    testing_support::TempFolder _data;
    Zarn::Services::ServerOptions _options{.dataFolder = _data.Path().string()};
    Zarn::Services::ServerClock _clock;
    Zarn::Services::ServerContext _context{_options, _clock};
    Zarn::Services::HttpRequest _http;
    GameCall _call{_context, _http, "CalcBattleResult", {}, "user"};
};

TEST(ServerMap, AWonMissionMakesWayForTheNextAndABeatenBossBecomesABase) {
    MapCall call;
    {
        ServerMap map(call.Call());
        map.Refresh();
        map.Save();
    }
    call.Win("p1", 1);
    EXPECT_EQ(call.Building("p1").At("code").ToString(), "1_2");
    call.Win("p1", 1); // the level no longer stands there: a repeated result moves nothing
    EXPECT_EQ(call.Building("p1").At("code").ToString(), "1_2");
    for (int level = 2; level <= 5; ++level)
        call.Win("p1", level == 5 ? 4 : level);
    EXPECT_EQ(call.Building("p1").At("code").ToString(), "1_4") << "the last mission stays to be flown again";

    call.Win("b1", 1);
    const engine::ValueDict base = call.Building("b1");
    EXPECT_EQ(base.At("state").ToInt32(), 2);
    EXPECT_EQ(base.At("res").ToString(), "gold");
    // The boss leaves its chest at the position.
    const auto map = engine::Json::Parse(call.Call().Player().profile.At("MapStatus").ToString()).AsDict();
    EXPECT_EQ(map->At("box").AsDict()->At("b1").AsDict()->At("box").ToInt32(), ServerMap::kBossChestId);
    {
        ServerMap map(call.Call());
        map.Refresh(); // a refresh keeps the captured base as it is
        map.Save();
    }
    EXPECT_EQ(call.Building("b1").At("state").ToInt32(), 2);
    EXPECT_EQ(call.Building("b1").At("t2").ToDouble(), base.At("t2").ToDouble());
}

TEST(ServerMap, TheRefreshThatOpensABossNamesItOnceButNotTheBossOfTheFirstMap) {
    MapCall call;
    const auto refresh = [&call] {
        call.Call().Reply().Remove("NewOpenedBoss");
        ServerMap map(call.Call());
        map.Refresh();
        map.Save();
        const engine::Value* named = call.Call().Reply().Find("NewOpenedBoss");
        return named != nullptr ? named->ToString() : std::string();
    };
    // The first boss stands on a new account's map from the start: it is not announced.
    EXPECT_EQ(refresh(), "");
    EXPECT_EQ(call.Building("b1").At("state").ToInt32(), 1);
    // The levels that open the second boss: the refresh after them names it, the next does not.
    call.Call().Player().profile.Set("Exp", 100000000);
    EXPECT_EQ(refresh(), "bx1");
    EXPECT_EQ(refresh(), "");
}

} // namespace
