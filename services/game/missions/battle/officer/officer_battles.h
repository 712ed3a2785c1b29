#pragma once

#include <cstdint>

namespace Zarn::Services {

class GameCall;

/// A battle of an officer mission, paid by its room: a win clears the run's next stage, while the
/// run is joined in the window open now and has stages left. Anything else counts nothing.
class OfficerBattles {
public:
    /// True when the game mode is an officer's (61 or 62), whatever was counted.
    static bool CountBattle(GameCall& call, std::int32_t gameMode, bool won);
};

} // namespace Zarn::Services
