#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <vector>

namespace Zarn::Services {

/// The player's star chest as the server keeps it: the "KeyBonusPkg" text the client reads
/// ({"start", "cur", "rcv"}). Won battles add stars; each stage of the misc table's
/// "KeyBonusPkgTargetAndRwd" pays its gold once the stars reach its target, once. A chest runs
/// "KeyBonusPkgDuration" seconds from its first star; a star won after that starts a new chest,
/// as does the client's refresh once every stage is collected and the time is out.
class ServerKeyBonus {
public:
    explicit ServerKeyBonus(GameCall& call);

    void AddStars(std::int32_t stars);
    /// Pays a reached stage that was not collected yet and marks it; refuses any other.
    std::int32_t Receive(std::int32_t stage);
    /// Starts the next chest when this one has run out; a chest still running stays as it is.
    void RefreshWhenNoTime();
    /// Stores the record and answers it as "KeyBonusPkg".
    void Save();

    static constexpr std::int32_t kNoSuchStage = -90301;
    static constexpr std::int32_t kStageNotReached = -90302;
    static constexpr std::int32_t kStageCollected = -90303;

private:
    bool RunOut() const;
    void StartNew();

    GameCall& _call;
    engine::ValueDict _record;
    std::vector<std::vector<std::int32_t>> _stages;
    std::int32_t _duration = 0;
    double _now;
};

} // namespace Zarn::Services
