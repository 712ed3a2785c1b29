/*
 * Answers a request for the top teams from the held slots or from the server, and sends both
 * outcomes through one broadcast whose flag tells a fetched list from a replayed one. A successful
 * reply goes through UpdateLeaderboard, which refills the slots before it broadcasts.
 */
#include "game/teams/leaderboard/team_leaderboard_manager.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/net/client.h"

namespace Zarn {

void TeamLeaderboardManager::Construct() {
    GetGameObject().SetName("TeamLeaderboardManager");
}

void TeamLeaderboardManager::Release() {}

void TeamLeaderboardManager::GetTopTeamsLeaderboard() {
    const double now = engine::Time::RealTimeSinceStartup();
    // The stored time starts at -120, so a first request at time 0 passes, as 0 is above -90.
    // After a fetch at 100, requests up to and including 130 replay the held list.
    if (now <= _lastGetTopTeamsLeaderboardTime + GetTopTeamsLeaderboardInterval) {
        Broadcast(false);
        return;
    }
    _lastGetTopTeamsLeaderboardTime = now;
    AsyncRPCExtensions::OnRequestSuccess(Client::Request("LeaderboardLogic:GetTopTeamsLeaderboard"),
                                         [](const JsonRPCResult& reply) {
                                             const engine::Value* teams = reply.TryGetValue("TopTeams");
                                             // The manager lives only as long as its scene, so it
                                             // may be gone when the reply arrives.
                                             if (teams != nullptr && TeamLeaderboardManager::Exist())
                                                 TeamLeaderboardManager::Inst()->UpdateLeaderboard(*teams);
                                         });
}

void TeamLeaderboardManager::UpdateLeaderboard(const engine::Value& value) {
    _length = 0;
    ++_generation;
    if (const auto list = value.AsList()) {
        try {
            for (const engine::Value& entry : *list) {
                if (static_cast<std::size_t>(_length) >= kSlots)
                    break;
                const auto fields = entry.AsList();
                if (fields == nullptr)
                    throw std::runtime_error("a team that is no list");
                auto& slot = _topTeams[static_cast<std::size_t>(_length)];
                if (slot == nullptr)
                    slot = std::make_shared<TeamLeaderboard>();
                slot->UpdateFrom(*fields);
                // Counted only after the entry has loaded, so a bad entry ends the list but keeps
                // those before it. Slots past the length can still hold teams of a longer earlier
                // list; readers must stop at the length.
                ++_length;
            }
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("TeamLeaderboardManager: ") + error.what());
        }
    }
    Broadcast(true);
}

void TeamLeaderboardManager::Broadcast(bool fetched) {
    Messenger<std::shared_ptr<const Slots>, std::int32_t, bool>::Broadcast(
        "UpdateTeamLeaderboard", std::make_shared<const Slots>(_topTeams), _length, fetched,
        MessengerMode::DontRequireListener);
}

} // namespace Zarn
