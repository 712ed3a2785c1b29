#pragma once

#include "game/core/base/component_singleton_ac.h"
#include "game/teams/team_leaderboard.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Value;
}

namespace Zarn {

/// The season's top teams as the server ranks them, asked for at most once every 30 seconds:
/// a second ask within that time hands the listeners the list it holds. The list goes out as
/// "UpdateTeamLeaderboard" (the 100 slots, how many are filled, and whether it was just fetched).
/// Lives as long as its scene.
class TeamLeaderboardManager : public ComponentSingletonAC<TeamLeaderboardManager> {
public:
    static constexpr std::size_t kSlots = 100;
    static constexpr double GetTopTeamsLeaderboardInterval = 30.0;
    using Slots = std::array<std::shared_ptr<TeamLeaderboard>, kSlots>;

    void GetTopTeamsLeaderboard();
    /// Loads a reply's "TopTeams" (a list of nine-value lists) and broadcasts it as just fetched.
    void UpdateLeaderboard(const engine::Value& list);

    const Slots& TopTeams() const { return _topTeams; }
    std::int32_t Length() const { return _length; }
    /// Counts the lists loaded, so that a page can tell which one its rows show.
    std::int64_t Generation() const { return _generation; }

protected:
    void Construct() override;
    void Release() override;

private:
    void Broadcast(bool fetched);

    Slots _topTeams;
    std::int32_t _length = 0;
    std::int64_t _generation = 0;
    double _lastGetTopTeamsLeaderboardTime = -120.0;
};

} // namespace Zarn
