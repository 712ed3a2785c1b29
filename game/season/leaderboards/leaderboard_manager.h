#pragma once

#include "game/core/base/component_singleton_ac.h"
#include "game/season/leaderboards/leaderboard.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Value;
}

namespace Zarn {

/// The season's top pilots and the last season's first three, asked of the server at most once
/// every 30 seconds: an ask within that time hands the listeners the rows it holds. Either goes
/// out as "UpdatePlayerLeaderboard" (the top slots and how many are filled, the last season's
/// slots and how many are filled, and whether the rows were just fetched).
class LeaderboardManager : public ComponentSingletonAC<LeaderboardManager> {
public:
    static constexpr std::size_t kTopSlots = 100;
    static constexpr std::size_t kLastSlots = 3;
    static constexpr double GetTopPlayersLeaderboardInterval = 30.0;
    using TopSlots = std::array<std::shared_ptr<Leaderboard>, kTopSlots>;
    using LastSlots = std::array<std::shared_ptr<Leaderboard>, kLastSlots>;

    void GetTopPlayersLeaderboard();
    /// Loads a reply's "TopPlayers" and "LastTopPlayers" and broadcasts them as just fetched.
    void UpdateLeaderboard(const engine::Value* topPlayers, const engine::Value* lastTopPlayers);

    const TopSlots& TopPlayers() const { return _cachedTopPlayers; }
    std::int32_t TopPlayerLength() const { return _topPlayerLength; }
    const LastSlots& LastTopPlayers() const { return _cachedLastTopPlayers; }
    std::int32_t LastTopPlayerLength() const { return _lastTopPlayerLength; }
    /// Counts the replies loaded, so that a page can tell whether its rows show the latest.
    std::int64_t Generation() const { return _generation; }

protected:
    void Construct() override;
    void Release() override {}

private:
    void Broadcast(bool needRefresh);

    TopSlots _cachedTopPlayers;
    std::int32_t _topPlayerLength = 0;
    LastSlots _cachedLastTopPlayers;
    std::int32_t _lastTopPlayerLength = 0;
    std::int64_t _generation = 0;
    double _lastGetTopPlayersLeaderboardTime = -120.0;
};

} // namespace Zarn
