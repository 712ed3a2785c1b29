#pragma once

#include "services/relay/plugin/battle_referee.h"
#include "services/relay/plugin/battle_room_data.h"
#include "services/relay/plugin/officer_rules.h"
#include "services/relay/plugin/versus_rules.h"
#include "services/relay/relay_room_plugin.h"

#include "engine/base/value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Zarn::Services {

class BattleDesk;

/// The referee of an online versus battle, the plugin that battle rooms ask for by name. It reads
/// who plays from the room's "RoomData", gathers the matched players, sends the start-load, the
/// planes once a client's battle scene is loaded, and every value that it alone decides: hits,
/// kills, lives, revivals, the camps' score and the clock with its overtime. At the end it pays
/// each player through the game server and sends them their own battle status; then it offers a
/// rematch in the same room. A player who drops and comes back is sent the battle as it stands.
///
/// An officer mission's room (modes 61 and 62) seats its pilots on the blue side and flies the
/// level's waves against them itself: each wave comes once the one before is shot down, the
/// officer with the last, and the battle is won when that is down too.
///
/// Members may raise only the client's events of the battle protocol; the others, which are the
/// room's own, are dropped. Fire, plane states and the group's rejoin go on to the other members;
/// hits and rematch requests stop here. Runs on the relay's thread.
class BattleRoomPlugin final : public RelayRoomPlugin {
public:
    /// How long after the fight's start the first of an officer's waves comes, and each after the
    /// one before is down.
    static inline std::int64_t FirstWaveMs = 3000;
    static inline std::int64_t NextWaveMs = 4000;
    /// How long the room waits for the matched players before it starts without the missing ones.
    static constexpr std::int64_t kGatherMs = 5000;
    /// How long the fight waits for everyone's loading scene to go.
    static constexpr std::int64_t kLoadWaitMs = 30000;
    static constexpr std::int64_t kSyncTimeMs = 1000;
    static constexpr std::int64_t kFetchTimestampMs = 10000;

    explicit BattleRoomPlugin(BattleDesk& desk, VersusRules::Timing timing = {});

    /// Makes battle rooms that name `pluginName` run this plugin with that desk and timing.
    static void Register(const std::string& pluginName, BattleDesk& desk, VersusRules::Timing timing = {});

    void OnCreated(RelayRoomHost& host) override;
    void OnJoined(RelayRoomHost& host, std::int32_t actor, bool rejoined) override;
    void OnLeft(RelayRoomHost& host, std::int32_t actor, bool inactive) override;
    bool OnEvent(RelayRoomHost& host, std::int32_t sender, std::uint8_t code,
                 std::span<const std::uint8_t> parameters) override;
    void OnTick(RelayRoomHost& host, std::int64_t nowMs) override;

private:
    enum class Phase { Inert, Gathering, Loading, Fighting, Over };

    void StartLoad(RelayRoomHost& host, bool rematch);
    /// An officer's battle: the next wave when the last is down, or the win after the last.
    void Waves(RelayRoomHost& host);
    void SendWave(RelayRoomHost& host);
    void SeatPlanes();
    void StartFight(RelayRoomHost& host);
    void Fight(RelayRoomHost& host);
    void End(RelayRoomHost& host, Camp winner);
    void SceneLoaded(RelayRoomHost& host, std::int32_t sender);
    /// Whether a fire event goes on to the others.
    bool Fire(RelayRoomHost& host, std::int32_t sender, std::uint8_t code, const engine::Value& content);
    /// Notes a pilot who fired from his own plane this battle.
    void MarkFired(const std::string& clientId, std::uint8_t hashCode);
    void Damage(RelayRoomHost& host, std::int32_t sender, const engine::Value& content);
    void Rematch(RelayRoomHost& host, std::int32_t sender);
    /// Keeps the flight states a plane's owner sends, which the characters' conditions read.
    void NoteFlight(RelayRoomHost& host, std::int32_t sender, const engine::Value& content);
    /// The characters' conditions looked at, a few times a second; what changed is sent.
    void UpdateChars(RelayRoomHost& host);
    /// The game server's time in whole seconds, by the room's clock since the fight began.
    std::int32_t NowSeconds() const;
    void CheckMaster(RelayRoomHost& host);

    engine::ByteDict StartLoadTable(bool rematch) const;
    engine::ByteDict BattlefieldInfo() const;
    engine::Value ActivePlayers() const;
    void SendTime(RelayRoomHost& host, const std::vector<std::int32_t>& actors = {});
    void SendUnitData(RelayRoomHost& host, const std::vector<std::uint8_t>& hashCodes, bool withCoord);
    /// A hit's changes as delta records (14).
    void SendChanges(RelayRoomHost& host, const std::vector<std::uint8_t>& hashCodes);
    static void Send(RelayRoomHost& host, std::uint8_t code, const engine::Value& content,
                     const std::vector<std::int32_t>& actors = {}, bool reliable = true);

    /// The client id of a seated member, or empty.
    std::string ClientOf(std::int32_t actor) const;
    std::int32_t ActorOf(const RelayRoomHost& host, const std::string& clientId) const;
    bool IsActive(const RelayRoomHost& host, const std::string& clientId) const;
    std::int64_t GameTimeMs() const;

    BattleDesk& _desk;
    VersusRules::Timing _timing;
    Phase _phase = Phase::Inert;
    std::optional<BattleRoomData> _data;
    std::unique_ptr<BattleRules> _rules;
    /// An officer's battle: its level, the wave in the air (0 before the first) and when the next
    /// one comes (0 when none is on its way).
    std::optional<OfficerLevel> _officer;
    OfficerRules* _officerRules = nullptr;
    std::int32_t _wave = 0;
    std::int64_t _waveDueMs = 0;
    std::unique_ptr<BattleReferee> _referee;
    std::string _roomName;
    std::uint8_t _terrain = 0;
    std::int32_t _seed = 0;
    std::int32_t _battleNumber = 0;
    bool _overtime = false;
    bool _rematchRoom = false;
    std::int64_t _nowMs = 0;
    std::int64_t _gatherSinceMs = 0;
    std::int64_t _loadSentMs = 0;
    std::int64_t _fightStartMs = 0;
    std::int64_t _fightEndMs = 0;
    double _startedAt = 0.0;
    std::int64_t _lastSyncMs = 0;
    std::int64_t _lastFetchMs = 0;
    std::int64_t _lastCharsMs = 0;
    std::int32_t _fightStartSeconds = 0;
    std::int32_t _master = 0;
    /// Seated members by actor number; kept after they leave for good, to name them.
    std::map<std::int32_t, std::string> _clients;
    /// Who has the battle scene loaded, and whose loading scene is gone, this battle.
    std::set<std::string> _loaded;
    std::set<std::string> _ready;
    std::vector<std::string> _rematch;
    /// Each player's own status of the battle that ended.
    std::map<std::string, std::string> _statuses;
    /// Who fired from his own plane, and who left while it was fought, this battle: the report
    /// names a pilot who did neither as inactive.
    std::set<std::string> _fired;
    std::set<std::string> _leftFight;
};

} // namespace Zarn::Services
