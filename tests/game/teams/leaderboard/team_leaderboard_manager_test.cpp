#include "engine/base/json.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/base/messenger.h"
#include "game/teams/leaderboard/team_leaderboard_manager.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

using Listener = Messenger<std::shared_ptr<const TeamLeaderboardManager::Slots>, std::int32_t, bool>;

std::string Teams(int count, int from = 0) {
    std::string json = "[";
    for (int i = 0; i < count; ++i)
        json += (i > 0 ? "," : "") + std::string("[") + std::to_string(1000 - i) + R"(,1,"37",30,)" +
                std::to_string(from + i + 1) + R"(,5,"Team )" + std::to_string(from + i) + R"(",0,0])";
    return json + "]";
}

TEST(TeamLeaderboardManager, LoadsAtMostAHundredReusesItsSlotsAndStopsAtAShortTeam) {
    engine::ManualClock clock;
    engine::Engine engine{&clock};
    engine::SceneManager::Register("Empty", [](engine::Scene) {});
    auto& manager = engine::GameObject::Create("Board").AddComponent<TeamLeaderboardManager>();
    std::vector<std::pair<std::int32_t, bool>> heard;
    const Listener::Callback listen{[&](std::shared_ptr<const TeamLeaderboardManager::Slots>, std::int32_t length,
                                        bool fetched) { heard.emplace_back(length, fetched); }};
    Listener::AddListener("UpdateTeamLeaderboard", listen);

    manager.UpdateLeaderboard(engine::Json::Parse(Teams(120)));
    EXPECT_EQ(manager.Length(), 100);
    const auto first = manager.TopTeams()[0];
    EXPECT_EQ(first->TeamName, "Team 0");
    manager.UpdateLeaderboard(engine::Json::Parse(Teams(3, 50)));
    EXPECT_EQ(manager.Length(), 3);
    EXPECT_EQ(manager.TopTeams()[0], first) << "the slot's record is reused";
    EXPECT_EQ(first->TeamName, "Team 50");
    manager.UpdateLeaderboard(engine::Json::Parse(R"([[1,1,"2",10,9,1,"Ok",0,0],[1,1,"2"]])"));
    EXPECT_EQ(manager.Length(), 1) << "a team of fewer than nine values ends the load";
    manager.UpdateLeaderboard(engine::Json::Parse(R"("none")"));
    EXPECT_EQ(manager.Length(), 0);
    EXPECT_EQ(manager.Generation(), 4);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], std::make_pair(100, true));
    EXPECT_EQ(heard[3], std::make_pair(0, true));
    Listener::RemoveListener("UpdateTeamLeaderboard", listen);
}

} // namespace
} // namespace Zarn
