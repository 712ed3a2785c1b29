/*
 * Fetches the season's top players and the last season's first three, caches them and announces
 * them through a Messenger broadcast. An ask that comes too soon after the last request is
 * answered from the cache; otherwise the reply goes to UpdateLeaderboard, which loads both lists
 * and then broadcasts them. The cached slots are refilled in place, so a slot is valid only below
 * the length stored beside its array.
 */
#include "game/season/leaderboards/leaderboard_manager.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/core/base/messenger_name.h"
#include "game/net/client.h"

#include <stdexcept>

namespace Zarn {
namespace {

/// Fills the slots from a list of rows; returns how many are valid. A malformed row ends the load.
template <typename Slots>
std::int32_t Load(const engine::Value* value, Slots& slots) {
    std::int32_t length = 0;
    const auto list = value != nullptr ? value->AsList() : nullptr;
    if (list == nullptr)
        return 0;
    try {
        for (const engine::Value& entry : *list) {
            // Rows beyond the slots are dropped: a 101st top player is never read.
            if (static_cast<std::size_t>(length) >= slots.size())
                break;
            const auto fields = entry.AsList();
            if (fields == nullptr)
                throw std::runtime_error("a top player that is no list");
            auto& slot = slots[static_cast<std::size_t>(length)];
            if (slot == nullptr)
                slot = std::make_shared<Leaderboard>();
            slot->UpdateFrom(*fields);
            // Counted only once the update has succeeded, so a row that throws stays outside the
            // length.
            ++length;
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("LeaderboardManager: ") + error.what());
    }
    return length;
}

} // namespace

void LeaderboardManager::Construct() {
    GetGameObject().SetName("LeaderboardManager");
}

void LeaderboardManager::GetTopPlayersLeaderboard() {
    const double now = engine::Time::RealTimeSinceStartup();
    // The stored time starts at -120, so the first ask passes. After a request at 100 s, an ask at
    // 130 s still gets the cached rows and one at 130.5 s goes out.
    if (now <= _lastGetTopPlayersLeaderboardTime + GetTopPlayersLeaderboardInterval) {
        Broadcast(false);
        return;
    }
    // Taken when the request leaves, not when it is answered, so a failed request also holds back
    // the next one for the whole interval.
    _lastGetTopPlayersLeaderboardTime = now;
    AsyncRPCExtensions::OnRequestSuccess(
        Client::Request("LeaderboardLogic:GetTopPlayersLeaderboard"), [](const JsonRPCResult& reply) {
            if (LeaderboardManager::Exist())
                LeaderboardManager::Inst()->UpdateLeaderboard(reply.TryGetValue("TopPlayers"),
                                                              reply.TryGetValue("LastTopPlayers"));
        });
}

void LeaderboardManager::UpdateLeaderboard(const engine::Value* topPlayers, const engine::Value* lastTopPlayers) {
    // Raised before the broadcast, because a listener reads Generation() while it handles the
    // message.
    ++_generation;
    _topPlayerLength = Load(topPlayers, _cachedTopPlayers);
    _lastTopPlayerLength = Load(lastTopPlayers, _cachedLastTopPlayers);
    Broadcast(true);
}

void LeaderboardManager::Broadcast(bool needRefresh) {
    Messenger<std::shared_ptr<const TopSlots>, std::int32_t, std::shared_ptr<const LastSlots>, std::int32_t,
              bool>::Broadcast(MessengerName::MSG_UpdatePlayerLeaderboard,
                               std::make_shared<const TopSlots>(_cachedTopPlayers), _topPlayerLength,
                               std::make_shared<const LastSlots>(_cachedLastTopPlayers), _lastTopPlayerLength,
                               needRefresh, MessengerMode::DontRequireListener);
}

} // namespace Zarn
