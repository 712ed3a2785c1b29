#pragma once

#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Value;
}

namespace Zarn {

class JsonRPCResult;
class TeamLeaderboard;

/// The records of a team list as the server sent it; slots past the count are left over from an
/// earlier, longer list and empty slots have never been filled.
using TeamRecords = std::vector<std::shared_ptr<TeamLeaderboard>>;

/// Sends the team search and the recommendations for a player without a team, and keeps their
/// results in lists of fixed size whose records later replies overwrite in place. Recommendations
/// are asked of the server at most once a minute; in between the stored ones are announced again.
/// Both results are announced with "UpdateSearchTeamResult" and "UpdateCanJoinedTeamsResult"
/// (the records, the count of valid ones).
class TeamSearchResultMgr : public ComponentSingletonAC<TeamSearchResultMgr> {
public:
    static constexpr std::size_t kSearchCapacity = 100;
    static constexpr std::size_t kRecommendCapacity = 50;
    /// Seconds during which the last recommendations are shown again instead of asked for.
    static inline float ReuseInterval = 60.0f;

    void Construct() override;
    void Release() override {}

    /// The recommendations: from the server, or the stored ones within the reuse interval.
    void GetCanJoinedTeams();
    /// Lets the next `GetCanJoinedTeams` ask the server; the hangar calls it when it starts.
    void ResetLastTime();

    void UpdateSearchTeamResult(const JsonRPCResult& reply);
    void UpdateCanJoinedTeamsResult(const JsonRPCResult& reply);

    const TeamRecords& SearchResults() const { return *_searchResults; }
    std::int32_t SearchResultCount() const { return _searchResultCount; }
    const TeamRecords& RecommendedTeams() const { return *_recommendedTeams; }
    std::int32_t RecommendedCount() const { return _recommendedCount; }

    /// Loads a reply's list of team lists into the records, reusing the filled slots; the count
    /// of valid records. A list that is not a list of lists loads nothing; the slots hold no more
    /// than their capacity; a short team list ends the load with the records read before it.
    static std::int32_t LoadTeamLists(const engine::Value* lists, TeamRecords& records);

private:
    std::shared_ptr<TeamRecords> _searchResults = std::make_shared<TeamRecords>(kSearchCapacity);
    std::int32_t _searchResultCount = 0;
    std::shared_ptr<TeamRecords> _recommendedTeams = std::make_shared<TeamRecords>(kRecommendCapacity);
    std::int32_t _recommendedCount = 0;
    /// Real seconds since start-up of the last recommendation request; far enough back at first
    /// that the first call asks.
    double _lastRecommendTime = -120.0;
};

} // namespace Zarn
