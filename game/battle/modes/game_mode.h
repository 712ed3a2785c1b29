#pragma once

#include <cstdint>

namespace Zarn {

/// The kinds of battle. Pages, battle rooms, results and the levels of the campaign modes all
/// speak in these; the member names are also the language keys of the modes' titles.
enum class GameMode : std::int32_t {
    Tutorial = 0,
    PVP_1v1 = 1,
    PVP_2v2 = 2,
    PVP_4v4 = 3,
    Territory = 51,
    ColSato = 61,
    LtGenVictor = 62,
    CLG_SC = 63,
    CLG_BB = 64,
    CLG_SDW = 65,
    League_Qualifying = 101,
    League_Group = 102,
    League_Final = 103,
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
    Test = 900,
    TestOnline = 901,
    /// No battle: what the room holds once a battle's mode is cleared.
    Null = 999,
};

} // namespace Zarn
