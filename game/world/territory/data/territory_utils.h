#pragma once

#include "game/world/territory_war_role.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

enum class ServerRegion : std::int32_t;
enum class Camp : std::uint8_t;
struct TerritoryRegionRecord;

/// A region's battle of the week as one squadron sees it.
enum class TerritoryBattleStatus : std::int32_t {
    InvalidCfg = 0,
    InvalidRecord = 1,
    NotParticipant = 2,
    NoBidder = 3,
    WaitBid = 4,
    InBidPeriod = 5,
    WaitBattle = 6,
    IsFighting = 7,
    IsClosed = 8,
    WaitArrange = 9,
};

/// One phase of the war's week: from `startOffset` to `finishOffset`, both written h.mm from
/// Monday 00:00 at UTC+8.
struct TerritoryDisplayPeriod {
    float startOffset = 0.0f;
    float finishOffset = 0.0f;
    std::int32_t state = 0;
};

/// The war's weekly calendar and the small questions the pages ask of it.
///
/// The week runs on the wall clock of UTC+8 from Monday 00:00, whatever the player's zone. China
/// declares for every area at once and fights in two windows; Global staggers its three war areas
/// (west, middle, east), and its states carry the area in their last digit: 101 to 103 declare,
/// 201 to 203 wait, 301 to 303 fight. State 0 is before the declarations, −1 after the week's last
/// battle. An offset on a boundary belongs to the earlier phase; a declaration that a late bid
/// holds open keeps its state, marked extended, beyond the table's row.
class TerritoryUtils {
public:
    static constexpr std::int32_t kBeforeDeclaration = 0;
    static constexpr std::int32_t kWarOver = -1;
    static constexpr std::int32_t kGuardAvatar = 11;
    /// The colour of the time in the pages' countdowns.
    static constexpr const char* kTimeColor = "#C89C21F5";

    static const std::vector<TerritoryDisplayPeriod>& china_info();
    static const std::vector<TerritoryDisplayPeriod>& global_info();
    /// The two China battles' starts and lengths, h.mm.
    static const std::vector<std::pair<float, float>>& China_BattleTime();
    /// The west, middle and east battles' starts and lengths, h.mm.
    static const std::vector<std::pair<float, float>>& Global_BattleTime();

    /// The state now, for the build's server region.
    static std::int32_t GetTerritoryDisplayState(double& secondsToFinish, bool& extended);
    /// The state at `weekOffset` seconds into the week; extensions are judged at the server's
    /// time now.
    static std::int32_t GetTerritoryDisplayState(ServerRegion region, float weekOffset, double& secondsToFinish,
                                                 bool& extended);
    /// The state with its hint ("Declaration ends in:") and its countdown text.
    static std::int32_t GetTerritoryDisplayState_UI(ServerRegion region, float weekOffset, bool withColor,
                                                    std::string& hintText, std::string& timeText,
                                                    double& secondsToFinish);
    /// Seconds from this week's Monday 00:00 at UTC+8 to `timestamp`.
    static float WeekOffset(double timestamp);

    /// "<region> guard": the computer squadron holding an unowned region.
    static std::string GetNpcTeamName(ServerRegion region, std::int32_t regionId);
    static std::int32_t GetNpcTeamAvatar(std::int32_t) { return kGuardAvatar; }

    /// The player's squadron's region whose battle comes soonest, and the seconds to it; region 0
    /// and the largest number when none waits.
    static std::int32_t GetNearestWaitBattleTerritoryBattle(double& secondsToOpen);
    static std::vector<std::int32_t> GetPlayerTeamTerritoryWarList(bool includeArranged);
    static std::vector<std::int32_t> GetPlayerTeamAttackTerritoryWarList();
    /// This week's attacks: target region to the attacker's region it starts from.
    static std::map<std::int32_t, std::int32_t> TerritoryWarPath();
    /// The lowest id among the squadron's regions next to the region; 0 when none is.
    static std::int32_t GetNearstRegion(std::int32_t teamId, std::int32_t regionId);
    /// The squadron's fighters in the region's battle: the hundreds of the count for the owner,
    /// the units for the bidder.
    static std::int32_t GetParticipateMemberCnt(const TerritoryRegionRecord* record, std::int32_t teamId);
    /// The red camp attacks, the blue camp defends.
    static TerritoryWarRole GetWarRole(Camp camp);
};

} // namespace Zarn
