#pragma once

#include "engine/base/value.h"

#include <cstdint>

namespace Zarn::Services {

class GameCall;

/// Dr Ghost's two boards: each player's best run of this week (Monday to Sunday at the server's
/// zone) and of all time, the furthest wave first and, between equals, the quicker run. A board
/// answers its top rows as the client reads them: [seconds, experience, player id, team id,
/// name, wave]. The server's own pilots (`SeededPilots`) have runs on both, so that a player alone
/// has rivals there.
class DrGhostBoards {
public:
    static constexpr std::int32_t kTopRows = 50;

    static void Record(GameCall& call, std::int32_t wave, std::int32_t seconds);
    static engine::Value Week(GameCall& call);
    static engine::Value History(GameCall& call);
};

} // namespace Zarn::Services
