/*
 * Passes battles, spending and logins on to the registered listeners, in the order they were
 * registered and skipping callbacks left null. Listeners join while the program's static objects
 * are built; the login step registered here then fires the login event when a player signs in.
 */
#include "services/game/missions/progress_feed.h"

#include "services/game/login_steps.h"
#include "services/game/store/player_day.h"
#include "services/server_context.h"

#include <vector>

namespace Zarn::Services {
namespace {

// The list is built on first use, so a listener constructed in another source file before this
// one's statics still finds it ready.
std::vector<ProgressFeed::Listener>& Listeners() {
    static std::vector<ProgressFeed::Listener> listeners;
    return listeners;
}

// After the player's row is brought up to date, before the features that answer their records.
void TellLogin(GameCall& call) {
    ProgressFeed::LoggedIn(call);
}
const LoginStep kTellLogin(5, &TellLogin);

} // namespace

void ProgressFeed::Register(Listener listener) {
    Listeners().push_back(listener);
}

void ProgressFeed::BattleFinished(GameCall& call, const FinishedBattle& battle) {
    for (const Listener& listener : Listeners())
        if (listener.battle != nullptr)
            listener.battle(call, battle);
}

void ProgressFeed::Spent(GameCall& call, const std::string& resId, std::int32_t amount) {
    if (amount < 1 || resId.empty())
        return;
    for (const Listener& listener : Listeners())
        if (listener.spent != nullptr)
            listener.spent(call, resId, amount);
}

void ProgressFeed::LoggedIn(GameCall& call) {
    for (const Listener& listener : Listeners())
        if (listener.login != nullptr)
            listener.login(call);
}

std::int64_t ProgressFeed::Today(GameCall& call) {
    return PlayerDay::DayOf(call.Player(), static_cast<double>(call.Server().Clock().NowSeconds()));
}

} // namespace Zarn::Services
