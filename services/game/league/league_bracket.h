#pragma once

#include "services/game/league/league_calendar.h"
#include "services/game/league/league_store.h"

#include <cstdint>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// The league's bracket as the server runs it. When the qualifying week is over, the 32 best of
/// the ladder are seeded into four groups of eight: players who scored first, then the league's
/// own pilots, so that a player alone still has a bracket to climb. Every pairing is a series of
/// three rounds with consecutive battle ids, the third a multiple of three, and the stage code in
/// the record id: `<from><to><pairing><round>`, 824 and 422 in the groups and the finals' first two
/// days, 221 the final, 331 the match for third place. A round whose time has passed is settled:
/// two pilots fly it by the server's own draw, a side that did not come forfeits it once, and a
/// series is won with two rounds; its players hear of a round settled so as "QuickFinish_CL". Settled series settle
/// their stakes; a finished final ranks the season.
class LeagueBracket {
public:
    static constexpr std::int32_t kSeats = 32;
    static constexpr std::int32_t kGroups = 4;
    static constexpr std::int32_t kSeriesPerSeason = 100;
    static constexpr std::int32_t kStateWaiting = 0;
    static constexpr std::int32_t kStateFinished = 7;
    static constexpr std::int32_t kStateQuickFinish = 8;
    static constexpr std::int32_t kStateInvalid = 9;
    static constexpr std::int32_t kGroupMode = 102;
    static constexpr std::int32_t kFinalsMode = 103;
    static constexpr std::int32_t kChampionshipsSlot = 6;
    static constexpr std::int32_t kThirdMatchSlot = 7;

    LeagueBracket(ServerContext& server, LeagueStore& store) : _server(server), _store(store) {}

    /// Brings the season up to the server's clock: seeds it, settles the rounds whose time has
    /// passed, opens the next stage's series and, after the final, ranks the season.
    void CatchUp(const LeagueSeason& season, std::int64_t leagueNow);
    /// The 32 seeded players in seeding order; empty before the seeding.
    std::vector<std::int64_t> Seeded(const LeagueSeason& season);
    /// Whether the player is one of the league's own pilots.
    bool IsPilot(std::int64_t playerId);

private:
    void RecordHonour(const LeagueSeason& season, std::int64_t player, std::int32_t rank);
    void Seed(const LeagueSeason& season);
    void Settle(const LeagueSeason& season, LeagueRecord& round, std::int64_t leagueNow);
    void TellQuickFinish(const LeagueRecord& round);
    void CloseSeries(const LeagueSeason& season, std::vector<LeagueRecord>& series);
    void OpenNextStages(const LeagueSeason& season);
    void Rank(const LeagueSeason& season);
    void AddSeries(const LeagueSeason& season, std::int32_t seriesNo, std::int32_t groupId, std::int32_t stageBase,
                   std::int32_t pairing, std::int32_t battleDay, std::int64_t attacker, std::int64_t defender);

    ServerContext& _server;
    LeagueStore& _store;
};

} // namespace Zarn::Services
