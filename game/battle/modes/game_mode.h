#pragma once

#include <cstdint>

namespace Zarn {

/// The game modes that pages, battles, room data and results share.
enum class GameMode : std::int32_t {
    ColSato = 61,
    LtGenVictor = 62,
    CLG_SC = 63,
    CLG_BB = 64,
    CLG_SDW = 65,
    Map_Defence = 301,
    Map_Duel = 302,
    Map_Survival = 303,
    Map_Blitz = 304,
    Map_Spy = 305,
    Map_Sweep = 306,
    Map_Pilotless = 307,
    Map_AirRaid = 308,
    Map_Boss = 309,
    DrGhost = 351,
    // PENDING(battle/modes): the tutorial, versus, territory, league and test modes, and none (999)
};

} // namespace Zarn
