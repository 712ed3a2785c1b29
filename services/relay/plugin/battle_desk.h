#pragma once

#include "services/game/mail/battle_record_keeper.h"
#include "services/relay/plugin/battle_room_data.h"
#include "services/relay/plugin/officer_rules.h"
#include "services/relay/plugin/pilot_loadout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

class CloudwingServer;
class ServerContext;

/// The battle room's counter at the game server: what a room needs to know of its players and
/// of the game's tables, and where it pays the results. The rooms run on the relay's thread and
/// the game server's records on the server's thread, so every call here is carried over to the
/// server's thread and waited for.
class BattleDesk {
public:
    explicit BattleDesk(CloudwingServer& server) : _server(server) {}

    /// Each seat's loadout from the player's stored planes, levels, technology, weapons and plane
    /// characters (those on from the plane's birth started); none for a seat whose client id names
    /// no player. A plane or weapon asked for that the player does not have is replaced by the
    /// player's first plane or the free weapon.
    std::vector<std::optional<PilotLoadout>> LoadPilots(const std::vector<BattleSeat>& seats, std::int32_t gameMode);
    /// A computer pilot flying that plane at the lowest computer grade.
    PilotLoadout ComputerPilot(const std::string& planeCode, std::size_t index);
    /// The level of an officer mission (modes 61 and 62) that the pilot of this client id fights
    /// next: the row of the stage after those the pilot's run has cleared (level 1 when the table
    /// lacks it), whatever stage the group asked for. Nothing for another mode, or a client id
    /// that names no player.
    std::optional<OfficerLevel> OfficerLevelOf(std::int32_t gameMode, const std::string& clientId);
    /// Whether the pilot of this client id has a run of the limited-time score challenge (63)
    /// joined for the period open now, and not yet at its limit.
    bool InScoreChallengeRun(const std::string& clientId);
    /// A computer plane of an officer's wave, of that grade in the computer plane table (the
    /// officer himself flies his grade's plane as a boss), under a call sign other than the
    /// wingman's.
    PilotLoadout WavePilot(std::int32_t grade, std::size_t index);
    /// Makes a player's battle values again with these additions of the plane's characters.
    void Remake(PilotLoadout& loadout, const PlaneAttrValues& chars);
    /// The game server's time in whole seconds, which the characters' effects are timed by.
    std::int32_t NowSeconds();
    BattleBirth Birth(std::int32_t gameMode, std::uint8_t terrain);
    /// Pays a player's own battle status once; the result JSON, or none when nobody was paid.
    /// Notes that the players of these client ids met in one battle, for their recent-match lists.
    void MetInBattle(const std::vector<std::string>& clientIds);
    std::optional<std::string> Pay(const std::string& clientId, const std::string& statusJson,
                                   const BattleFacts& facts = {});
    /// Tells the game server how the room's battle ended (winning camp, 0 a draw).
    void Decided(const std::string& roomName, std::int32_t gameMode, std::uint8_t winner, std::int32_t redScore,
                 std::int32_t blueScore);

private:
    CloudwingServer& _server;
};

} // namespace Zarn::Services
