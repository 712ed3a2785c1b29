#pragma once

#include "services/game/game_call.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// A battle as the progress counters see it, once it is paid.
struct FinishedBattle {
    /// The `GameMode` it was flown in.
    std::int32_t gameMode = 0;
    bool won = false;
    /// Enemies the player shot down.
    std::int32_t kills = 0;
};

/// What a player does that the daily tasks, the achievements and the academy count: a battle
/// finished, a resource spent, a login. The places that pay a battle, take a price or sign a
/// player in tell the feed, and every counter that cares listens from its own folder with a
/// `ProgressListener` at namespace scope, so that a new counter touches none of those places.
///
/// Listeners run inside the caller's call, in its transaction: what they store lands with the
/// battle, price or login that caused it, or not at all. A listener keeps its own day: the feed
/// says only what happened, and `Today` says on which of the player's days.
class ProgressFeed {
public:
    struct Listener {
        void (*battle)(GameCall& call, const FinishedBattle& battle) = nullptr;
        void (*spent)(GameCall& call, const std::string& resId, std::int32_t amount) = nullptr;
        void (*login)(GameCall& call) = nullptr;
    };

    static void Register(Listener listener);

    static void BattleFinished(GameCall& call, const FinishedBattle& battle);
    /// An amount below 1 tells nobody.
    static void Spent(GameCall& call, const std::string& resId, std::int32_t amount);
    static void LoggedIn(GameCall& call);

    /// The caller's day on his own calendar (days since the epoch in his zone), by the server's
    /// clock: a counter that resets daily compares it with the day it last counted on.
    static std::int64_t Today(GameCall& call);
};

struct ProgressListener {
    explicit ProgressListener(ProgressFeed::Listener listener) { ProgressFeed::Register(listener); }
};

} // namespace Zarn::Services
