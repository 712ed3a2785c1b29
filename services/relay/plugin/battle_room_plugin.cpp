/*
 * Runs one battle room on the relay, from the gathering of its players to their results. OnCreated
 * picks the rules and the referee; from then on OnTick moves the phase from gathering through
 * loading and fighting to over, while OnEvent takes in what the clients report. Flight and shots
 * are checked and passed on as sent, but hits go through the referee and come back as the room's
 * own events. A room whose data is refused stays inert and lets events through untouched. Times in
 * the handlers are those of the last tick.
 */
#include "services/relay/plugin/battle_room_plugin.h"

#include "game/battle/flight/ai/avoid_obstacle_state.h"

#include "services/core/log_text.h"
#include "services/relay/plugin/battle_desk.h"
#include "services/relay/plugin/battle_status.h"
#include "services/relay/plugin/fight_chars.h"
#include "services/relay/relay_server_room.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_codec.h"
#include "game/battle/modes/terrain_name.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/custom_types.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace Zarn::Services {

using engine::ByteDict;
using engine::Value;
using Code = PlaneEventCode;
using Key = CloudMsgKey;

namespace {

/// The terrains a versus battle is fought over.
constexpr std::uint8_t kTerrainCount = 7;
/// The conditions of the characters whose effects begin with the plane, with the fight, and with
/// the fight and each revival.
constexpr std::string_view kOnBirth = "T_00";
constexpr std::string_view kOnFightStart = "T_11";
constexpr std::string_view kOnFightStartAndRevival = "T_12";
/// Wingmen are born further apart than a computer pilot looks for obstacles beside it: closer, a
/// line of them each sees its neighbours and they all climb away side by side, for ever.
constexpr float kWingSpacing = AvoidObstacleState::raycastDistance + 100.0f;

// A mode without a case here goes into the battle's status under the one against one name.
const char* GameModeName(std::int32_t gameMode) {
    switch (gameMode) {
    case 2:
        return "PVP_2v2";
    case 3:
        return "PVP_4v4";
    case 51:
        return "Territory";
    case 101:
        return "League_Qualifying";
    case 102:
        return "League_Group";
    case 103:
        return "League_Final";
    case 61:
        return "ColSato";
    case 62:
        return "LtGenVictor";
    case 63:
        return "CLG_SC";
    default:
        return "PVP_1v1";
    }
}

/// The champions cup points the pay counted for the battle, carried in the player's status so that
/// his result shows them; the status as it was when the pay counted none.
std::string WithCupScore(const std::string& statusText, const std::string& paidText) {
    // Either text may fail to parse: without a readable reward, or without a readable status, the
    // status text comes back exactly as it came in.
    const auto paid = engine::Json::TryParse(paidText);
    const auto reward = paid ? paid->AsDict() : nullptr;
    const engine::Value* score = reward ? reward->Find("#ChampionsLeagueScore") : nullptr;
    // A round of a series names itself, so that its result leads on to the series' next round.
    const engine::Value* round = reward ? reward->Find("ChampionsLeagueBattleId") : nullptr;
    // The status is parsed only when there is something to add, so an ordinary battle's text is
    // not rewritten.
    const auto parsed = score != nullptr || round != nullptr ? engine::Json::TryParse(statusText) : std::nullopt;
    const auto status = parsed ? parsed->AsDict() : nullptr;
    if (!status)
        return statusText;
    if (score != nullptr)
        status->Set("ChampionsLeagueScore", *score);
    if (round != nullptr)
        status->Set("ChampionsLeagueBattleId", *round);
    return engine::Json::Write(engine::Value(status));
}

Value Table(ByteDict table) {
    return Value(std::make_shared<ByteDict>(std::move(table)));
}

/// The event's content; nothing when the parameters are no table the relay could have written.
std::optional<Value> Content(std::span<const std::uint8_t> parameters) {
    // The bytes come from a client and decoding may throw; the exception ends here, so that one
    // bad event cannot take the room down with it.
    try {
        const auto table = engine::RelayCodec::Decode(parameters).AsByteDict();
        if (!table)
            return std::nullopt;
        // An event without content gives an empty value, which is not the same as nothing: nothing
        // means the parameters could not be read.
        const Value* content = table->Find(engine::kRelayCustomDataKey);
        return content ? *content : Value();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

BattleRoomPlugin::BattleRoomPlugin(BattleDesk& desk, VersusRules::Timing timing) : _desk(desk), _timing(timing) {
    CustomTypes::Register();
}

// The factory keeps a reference to the desk and a copy of the timing, so the desk has to outlive
// the registration and the rooms made from it.
void BattleRoomPlugin::Register(const std::string& pluginName, BattleDesk& desk, VersusRules::Timing timing) {
    RelayRoomPlugins::Register(pluginName,
                               [&desk, timing] { return std::make_unique<BattleRoomPlugin>(desk, timing); });
}

// Prepares the room or leaves it inert. Each refusal drops the data and returns before the phase
// is set, and that phase is what the other handlers look at, so nothing that relies on the rules
// or the referee may run before the last line here.
void BattleRoomPlugin::OnCreated(RelayRoomHost& host) {
    _roomName = host.Room().Name();
    const Value* property = host.Room().Options().CustomRoomProperties.Find("RoomData");
    _data = property ? BattleRoomData::Parse(*property) : std::nullopt;
    const bool officer = _data && (_data->gameMode == 61 || _data->gameMode == 62);
    if (!_data || (!VersusRules::Covers(_data->gameMode) && !officer)) {
        engine::Log::Warning("BattleRoom " + LogText(_roomName) + ": no versus battle in its room data; not refereed.");
        _data.reset();
        return;
    }
    // Only pilots with a run of the score challenge open fly its battle.
    if (_data->gameMode == VersusRules::kScoreChallenge) {
        // One pilot without an open run is enough to refuse the room for all of them.
        for (const BattleSeat& seat : _data->players) {
            if (!_desk.InScoreChallengeRun(seat.clientId)) {
                engine::Log::Warning("BattleRoom " + LogText(_roomName) +
                                     ": a pilot without a score challenge run; not refereed.");
                _data.reset();
                return;
            }
        }
    }
    if (officer) {
        // The level is the one the pilot's run has reached on the game server, and the pilots
        // fly it on the blue side.
        for (const BattleSeat& seat : _data->players)
            if (!_officer)
                _officer = _desk.OfficerLevelOf(_data->gameMode, seat.clientId);
        // The first seat with a level decides it for the whole room, and the seats after it are
        // not asked.
        if (!_officer) {
            engine::Log::Warning("BattleRoom " + LogText(_roomName) +
                                 ": no officer's level for its pilots; not refereed.");
            _data.reset();
            return;
        }
        _data->stage = _officer->stage;
        for (BattleSeat& seat : _data->players)
            seat.camp = static_cast<std::uint8_t>(Camp::Blue);
        // The red side starts empty here, because its planes come later in waves.
        _data->redBots = 0;
        _data->blueBots = _officer->wingman ? 1 : 0;
        // Widens the side so that SeatPlanes has a place for the wingman: one seat, one pilot and
        // a wingman give max(1, 1 + 1) = 2.
        _data->seats =
            std::max<std::int32_t>(_data->seats, static_cast<std::int32_t>(_data->players.size()) + _data->blueBots);
        auto rules = std::make_unique<OfficerRules>(_officer->timeSeconds);
        // The plain pointer is taken before the move, since _rules becomes the owner; it is kept
        // to tell the officer's rules when the last wave is down.
        _officerRules = rules.get();
        _rules = std::move(rules);
    } else {
        _rules = std::make_unique<VersusRules>(_data->gameMode, _timing);
    }
    // The referee keeps a reference to the rules, so they must exist before it and may not be
    // replaced while it is in use.
    _referee = std::make_unique<BattleReferee>(*_rules);
    _phase = Phase::Gathering;
}

void BattleRoomPlugin::OnJoined(RelayRoomHost& host, std::int32_t actor, bool /*rejoined*/) {
    const RelayServerMember* member = host.Room().Member(actor);
    if (_phase == Phase::Inert || member == nullptr)
        return;
    // OnLeft still has to find the client behind an actor that has gone, so the entry is not
    // dropped on leaving.
    _clients[actor] = member->userId;
    CheckMaster(host);
    // No planes are seated while the room gathers, so a player who joins then stops here and gets
    // his start-load with the others.
    if (_referee->UnitOf(member->userId) == nullptr)
        return;
    // A client that comes back has to load again, so its old marks go. Left standing, they would
    // count it as ready and send it a wave before its scene is there.
    _loaded.erase(member->userId);
    _ready.erase(member->userId);
    // A player who comes in late or back loads the battle as it stands, and is sent its planes
    // once the scene is there.
    if (_phase == Phase::Loading || _phase == Phase::Fighting) {
        Send(host, Code::StartLoadBattlefield, Table(StartLoadTable(_rematchRoom)), {actor});
    } else if (_phase == Phase::Over) {
        // The status was stored when the battle ended, so a player who was away then still gets
        // his result on coming back.
        if (const auto status = _statuses.find(member->userId); status != _statuses.end())
            Send(host, Code::GameOver, Value(status->second), {actor});
        Send(host, Code::GameOverComplete, Value(), {actor});
    }
}

void BattleRoomPlugin::OnLeft(RelayRoomHost& host, std::int32_t actor, bool /*inactive*/) {
    if (_phase == Phase::Inert)
        return;
    const std::string clientId = ClientOf(actor);
    _loaded.erase(clientId);
    _ready.erase(clientId);
    // Coming back does not take this mark off; it is cleared when the next battle loads and goes
    // into the pay facts at the end.
    if (_phase == Phase::Fighting && _referee->UnitOf(clientId) != nullptr)
        _leftFight.insert(clientId);
    if (const BattleUnit* unit = _referee->UnitOf(clientId);
        unit != nullptr && (_phase == Phase::Loading || _phase == Phase::Fighting))
        Send(host, Code::PlayerLeaveBattlefiled, Value(unit->hashCode));
    CheckMaster(host);
}

void BattleRoomPlugin::CheckMaster(RelayRoomHost& host) {
    const std::int32_t master = host.Room().MasterClient();
    if (master == _master)
        return;
    // With no master known so far, the first one is noted without an announcement; the event is
    // for a change from one to another.
    const bool changed = _master != 0;
    _master = master;
    // Whoever is master now flies the computer pilots.
    if (changed && master != 0)
        Send(host, Code::ChangeMasterClient, Value(master));
}

// Returning true lets the relay pass the event on as the client sent it, and false drops it. Where
// the room answers for itself the result is false, or the other clients would get both the raw
// report and the room's own event.
bool BattleRoomPlugin::OnEvent(RelayRoomHost& host, std::int32_t sender, std::uint8_t code,
                               std::span<const std::uint8_t> parameters) {
    if (_phase == Phase::Inert)
        return true;
    switch (code) {
    case Code::BattleSceneLoaded:
        SceneLoaded(host, sender);
        return false;
    // This is the second of two steps: the loaded scene gets a client its planes, and this later
    // mark is what OnTick waits for before the fight.
    case Code::LoadingSceneUnloaded:
        if (_referee->UnitOf(ClientOf(sender)) != nullptr)
            _ready.insert(ClientOf(sender));
        return false;
    case Code::SerializeData:
        // Flight is passed on while loading too, but it is noted for the characters only once the
        // fight is on.
        if (_phase == Phase::Fighting)
            if (const auto content = Content(parameters))
                NoteFlight(host, sender, *content);
        return _phase == Phase::Loading || _phase == Phase::Fighting;
    case Code::CannonFire:
    case Code::MissileFire:
    case Code::SetMissileTargetNull:
        // Unreadable content and shots outside the fight are dropped without a word to the sender.
        if (const auto content = Content(parameters); content && _phase == Phase::Fighting)
            return Fire(host, sender, code, *content);
        return false;
    case Code::PrepareToRejoinGroup: {
        // Only a group's leader gathers its group again after the battle (the members compare the
        // group's hash before they follow).
        const auto seat = std::ranges::find(_data->players, ClientOf(sender), &BattleSeat::clientId);
        return _phase == Phase::Over && seat != _data->players.end() &&
               RoomTable::Read<bool>(seat->actorProperties, Key::IsGroupMaster);
    }
    case Code::ApplyDamage:
        if (const auto content = Content(parameters))
            Damage(host, sender, *content);
        return false;
    case Code::Rematch:
        Rematch(host, sender);
        return false;
    case Code::SetHavTargetMissileOnDestroy:
        return false;
    default:
        // The room's own events, and codes the battle does not know.
        engine::Log::Warning(
            fmt::format("BattleRoom {}: actor {} raised event {}; dropped.", LogText(_roomName), sender, code));
        return false;
    }
}

// Drives the phases. The time is stored first because the code called from here, and the events
// that arrive before the next tick, take it from _nowMs.
void BattleRoomPlugin::OnTick(RelayRoomHost& host, std::int64_t nowMs) {
    _nowMs = nowMs;
    switch (_phase) {
    case Phase::Gathering: {
        // The wait is counted from the first tick, not from the room's creation; 0 stands for not
        // started yet.
        if (_gatherSinceMs == 0)
            _gatherSinceMs = nowMs;
        const auto present = std::ranges::count_if(
            _data->players, [&](const BattleSeat& seat) { return IsActive(host, seat.clientId); });
        const bool everyone = present == static_cast<std::ptrdiff_t>(_data->players.size());
        // With three of four players here the load waits until kGatherMs has passed, with all four
        // it starts at once, and with nobody it does not start however long it takes.
        if (present > 0 && (everyone || nowMs - _gatherSinceMs >= kGatherMs))
            StartLoad(host, _data->rematch);
        break;
    }
    case Phase::Loading: {
        bool anyone = false;
        bool everyone = true;
        for (const BattleUnit& unit : _referee->Units()) {
            // A player who is away does not hold the others up, and computers have nothing to
            // load.
            if (unit.IsComputer() || !IsActive(host, unit.clientId))
                continue;
            anyone = true;
            everyone = everyone && _ready.contains(unit.clientId);
        }
        // With nobody present anyone stays false, so the untouched everyone does not start the
        // fight; the time limit then does.
        if ((anyone && everyone) || nowMs - _loadSentMs >= kLoadWaitMs)
            StartFight(host);
        break;
    }
    case Phase::Fighting:
        Fight(host);
        break;
    default:
        break;
    }
}

// Builds the planes of both sides from the seats and the computer pilots and hands them to the
// referee. The loadouts stand in the same order as the players, which is why the loop below goes
// by index.
void BattleRoomPlugin::SeatPlanes() {
    const std::vector<std::optional<PilotLoadout>> loadouts = _desk.LoadPilots(_data->players, _data->gameMode);
    const auto human = std::ranges::find_if(loadouts, [](const auto& loadout) { return loadout.has_value(); });
    // The first player the desk knows lends his plane code, and if need be his records, to the
    // computer pilots; with no such player they start from an empty loadout.
    const PilotLoadout fallback = human != loadouts.end() ? **human : PilotLoadout{};
    std::vector<BattleUnit> units;
    std::size_t computers = 0;
    const auto addComputer = [&](Camp camp) {
        BattleUnit unit;
        unit.camp = camp;
        // The number runs on over both sides, so each computer pilot of the battle is asked for
        // under a different one.
        unit.loadout = _desk.ComputerPilot(fallback.planeCode, computers++);
        if (!unit.loadout.records.plane)
            unit.loadout.records = fallback.records;
        unit.actorProperties.Set(Key::IsVirtual, Value(true));
        unit.actorProperties.Set(Key::Level, Value(unit.loadout.playerLevel));
        units.push_back(std::move(unit));
    };
    for (const Camp camp : {Camp::Red, Camp::Blue}) {
        std::int32_t seated = 0;
        for (std::size_t i = 0; i < _data->players.size(); ++i) {
            const BattleSeat& seat = _data->players[i];
            if (seat.camp != static_cast<std::uint8_t>(camp))
                continue;
            // Counted before the loadout is looked at, because a seat taken over by a computer
            // still fills a place on its side.
            ++seated;
            // A seat whose player the game server does not know is flown as a computer's.
            if (!loadouts[i]) {
                addComputer(camp);
                continue;
            }
            BattleUnit unit;
            unit.camp = camp;
            unit.clientId = seat.clientId;
            unit.loadout = *loadouts[i];
            // What the player published goes in first, so that the values set below replace his
            // own for the same keys.
            unit.actorProperties = seat.actorProperties;
            unit.actorProperties.Set(Key::ClientId, Value(seat.clientId));
            unit.actorProperties.Set(Key::IsVirtual, Value(false));
            unit.actorProperties.Set(Key::Medal, Value(unit.loadout.medal));
            unit.actorProperties.Set(Key::Level, Value(unit.loadout.playerLevel));
            unit.actorProperties.Set(Key::PlayerId, Value(static_cast<std::int32_t>(unit.loadout.playerId)));
            units.push_back(std::move(unit));
        }
        const std::int32_t bots = camp == Camp::Red ? _data->redBots : _data->blueBots;
        // Bots take the places the seats leave free: with 4 seats and 3 seated, i = 0 passes as 3
        // < 4 and i = 1 would not.
        for (std::int32_t i = 0; i < bots && seated + i < _data->seats; ++i)
            addComputer(camp);
    }
    // Codes run from 1, red before blue: two against two gives red 1 and 2, blue 3 and 4. The
    // clients and the referee name planes by this code, so it has to be unique in the battle.
    std::uint8_t hashCode = 0;
    for (BattleUnit& unit : units) {
        unit.hashCode = ++hashCode;
        unit.actorProperties.Set(Key::HashCode, Value(unit.hashCode));
        unit.actorProperties.Set(Key::Camp, Value(static_cast<std::uint8_t>(unit.camp)));
        unit.actorProperties.Set(Key::NickName, Value(unit.loadout.nickName));
    }
    _referee->Seat(std::move(units));
}

// Prepares a fresh battle and sends the clients to load it. The planes are seated first, then
// given their births, then reset, and the message goes out last because it lists the seated
// players' properties.
void BattleRoomPlugin::StartLoad(RelayRoomHost& host, bool rematch) {
    std::random_device device;
    _seed = static_cast<std::int32_t>(device() % 1000000);
    // The terrain follows from the seed: 123456 % 7 = 4. The seed is kept for the battle's status.
    _terrain = static_cast<std::uint8_t>(_seed % kTerrainCount);
    // The planes are built afresh each battle: a rematch flies with what the last one left.
    SeatPlanes();
    // Blue is born on the terrain's ring; red on its mirror image, facing blue.
    const BattleBirth birth = _desk.Birth(_data->gameMode, _terrain);
    for (const Camp camp : {Camp::Red, Camp::Blue}) {
        const auto count = std::ranges::count(_referee->Units(), camp, &BattleUnit::camp);
        // Centres the side on its birth point: three planes get slots -1, 0 and 1, two get -0.5
        // and 0.5, and one stands on the point itself.
        float slot = -0.5f * static_cast<float>(count - 1);
        for (BattleUnit& unit : _referee->Units()) {
            if (unit.camp != camp)
                continue;
            engine::Vector3 position = birth.blue.point;
            position.x += slot++ * kWingSpacing;
            engine::Vector3 angle = birth.blue.angle;
            if (camp == Camp::Red) {
                // Red keeps blue's x and height and takes the opposite z; half a turn then makes
                // it face blue.
                position.z = -position.z;
                angle.y += 180.0f;
            }
            unit.birth = Coord{position, angle};
        }
    }
    // The births were not known yet when the planes were seated, so they are put back to the start
    // once more now that they are.
    _referee->Restart();
    if (_officer) {
        _wave = 0;
        _waveDueMs = 0;
    }
    ++_battleNumber;
    _overtime = false;
    _rematchRoom = rematch;
    // These sets belong to one battle. Ready marks kept from before would let the fight start
    // while clients are still loading, and old shots would hide an idle player.
    _loaded.clear();
    _ready.clear();
    _rematch.clear();
    _statuses.clear();
    _fired.clear();
    _leftFight.clear();
    _phase = Phase::Loading;
    _loadSentMs = _nowMs;
    engine::Log::Info(fmt::format("BattleRoom {}: battle {} loads on {} with {} planes", LogText(_roomName),
                                  _battleNumber, ToString(static_cast<TerrainName>(_terrain)),
                                  _referee->Units().size()));
    Send(host, Code::StartLoadBattlefield, Table(StartLoadTable(rematch)));
}

// Brings one client into the battle, whether it loads with the others or comes in during the
// fight. Other phases and senders without a plane are ignored.
void BattleRoomPlugin::SceneLoaded(RelayRoomHost& host, std::int32_t sender) {
    const std::string clientId = ClientOf(sender);
    const BattleUnit* own = _referee->UnitOf(clientId);
    if (own == nullptr || (_phase != Phase::Loading && _phase != Phase::Fighting))
        return;
    // Marked before the messages are built, so the list of active players sent below already
    // includes the sender.
    _loaded.insert(clientId);
    auto units = std::make_shared<engine::ValueList>();
    for (BattleUnit& unit : _referee->Units())
        // A wave's plane shot down is gone from the battle.
        if (unit.kind == RoomUnitType::Player || unit.IsAlive())
            units->Add(Table(unit.JoinTable()));
    // The planes go ahead of the active list, which names them by their codes.
    Send(host, Code::UnitsJoinBattlefield, Value(units), {sender});
    Send(host, Code::SyncPlayerActive, ActivePlayers(), {sender});
    Send(host, Code::UpdateBattlefieldInfo, Table(BattlefieldInfo()), {sender});
    // Before the fight there is no game time to tell; StartFight sends it to everybody.
    if (_phase == Phase::Fighting)
        SendTime(host, {sender});
    std::vector<std::int32_t> others;
    for (const RelayServerMember& member : host.Room().Members())
        if (!member.inactive && member.actor != sender)
            others.push_back(member.actor);
    // The others have the planes already and need just the code of the one whose pilot is now
    // here.
    if (!others.empty())
        Send(host, Code::PlayerJoinBattlefiled, Value(own->hashCode), others);
}

void BattleRoomPlugin::StartFight(RelayRoomHost& host) {
    _phase = Phase::Fighting;
    _fightStartMs = _nowMs;
    // Both clocks start now, so the first periodic messages come a full interval later; the time
    // itself is sent just below.
    _lastSyncMs = _lastFetchMs = _nowMs;
    _startedAt = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    Send(host, Code::UpdateBattlefieldInfo, Table(BattlefieldInfo()));
    SendTime(host);
    // The characters that begin with the fight start now, those of a battle before this one
    // over; every client is sent the planes' new lists.
    _fightStartSeconds = _desk.NowSeconds();
    _lastCharsMs = _nowMs;
    std::vector<std::uint8_t> started;
    for (BattleUnit& unit : _referee->Units()) {
        bool wasOn = false;
        for (PilotChar& character : unit.loadout.planeChars) {
            // The state has to be read before Stop ends the character. Those that begin with the
            // plane's birth are left running.
            wasOn = wasOn || (character.active && character.conId != kOnBirth);
            if (character.conId != kOnBirth)
                character.Stop();
        }
        unit.flight = {};
        unit.teamChars.clear();
        // StartChars stands first so that it runs whatever wasOn says; the other way round, a
        // plane whose old characters were just stopped would not get its new ones started.
        if (unit.loadout.StartChars({kOnFightStart, kOnFightStartAndRevival}, _fightStartSeconds) || wasOn) {
            unit.charsChanged = true;
            started.push_back(unit.hashCode);
        }
    }
    if (!started.empty())
        SendUnitData(host, started, false);
}

// The desk's clock at the start of the fight plus the whole seconds since: a fight begun at 1000
// stands at 1002 after 2500 ms.
std::int32_t BattleRoomPlugin::NowSeconds() const {
    return _fightStartSeconds + static_cast<std::int32_t>((_nowMs - _fightStartMs) / 1000);
}

// Keeps the last reported flight of each plane for the characters' updates. One message can carry
// several planes, since the master reports those of the computers as well.
void BattleRoomPlugin::NoteFlight(RelayRoomHost& host, std::int32_t sender, const Value& content) {
    const auto envelope = content.AsObject<TransformSyncData<SyncState>>();
    const std::string clientId = ClientOf(sender);
    if (!envelope || clientId.empty())
        return;
    const bool master = sender == host.Room().MasterClient();
    for (const SyncState& state : envelope->States) {
        BattleUnit* unit = _referee->Unit(state.HashCode);
        // A state sent before the plane was shot down may arrive afterwards: with deaths at 1, a
        // state that says 0 is from the last life and is skipped.
        if (unit == nullptr || !_referee->Flies(state.HashCode, clientId, master) || state.DieCount != unit->deaths)
            continue;
        unit->flight = {true, state.Position, state.Forward, static_cast<float>(state.CurSpeed), state.CurEnergy};
    }
}

void BattleRoomPlugin::UpdateChars(RelayRoomHost& host) {
    if (_nowMs - _lastCharsMs < FightChars::kIntervalMs)
        return;
    _lastCharsMs = _nowMs;
    FightChars::Changes changes = FightChars::Update(_referee->Units(), NowSeconds());
    // A plane whose additions changed has its loadout made again, and must then be among those
    // sent. It may be in the list for its characters already, and the search keeps it from going
    // out twice.
    for (std::uint8_t hashCode : changes.additions) {
        BattleUnit* unit = _referee->Unit(hashCode);
        _desk.Remake(unit->loadout, unit->additions);
        unit->recordsChanged = true;
        if (std::ranges::find(changes.lists, hashCode) == changes.lists.end())
            changes.lists.push_back(hashCode);
    }
    if (!changes.lists.empty())
        SendUnitData(host, changes.lists, false);
}

// One tick of the fight. Revivals come first, so that characters, waves and the decision see the
// planes as they now stand, and the decision comes last, so that it takes in a last wave cleared
// in this same tick.
void BattleRoomPlugin::Fight(RelayRoomHost& host) {
    const std::vector<std::uint8_t> born = _referee->Revive(_nowMs);
    for (std::uint8_t hashCode : born) {
        // Born again where it started: what its owner sent of its flight before is no more.
        BattleUnit* unit = _referee->Unit(hashCode);
        unit->flight = {};
        // StartChars stands on the left so that it runs even when a change is already waiting to
        // be sent.
        unit->charsChanged =
            unit->loadout.StartChars({kOnBirth, kOnFightStartAndRevival}, NowSeconds()) || unit->charsChanged;
    }
    // The place goes along here, unlike in the other updates, because the planes have moved back
    // to their births.
    if (!born.empty())
        SendUnitData(host, born, true);
    UpdateChars(host);
    if (_nowMs - _lastSyncMs >= kSyncTimeMs) {
        _lastSyncMs = _nowMs;
        SendTime(host);
    }
    if (_nowMs - _lastFetchMs >= kFetchTimestampMs) {
        _lastFetchMs = _nowMs;
        TimeData stamp;
        // Keeps the low 32 bits of the clock, which may come out negative: 4294967297 becomes 1,
        // and 3000000000 becomes -1294967296. Differences between stamps have to allow for the
        // wrap.
        stamp.Time1 = static_cast<std::int32_t>(static_cast<std::uint32_t>(_nowMs));
        Send(host, Code::FetchTimestamp, Value(std::make_shared<TimeData>(stamp)));
    }
    if (_officer) {
        // The pilots' own planes decide it: a wingman left alone does not fight on for them.
        const bool pilotFlying = std::ranges::any_of(
            _referee->Units(), [](const BattleUnit& unit) { return !unit.IsComputer() && unit.IsAlive(); });
        // Settled without asking the rules, and ahead of the waves, so that no new wave comes to a
        // battle already lost.
        if (!pilotFlying) {
            End(host, Camp::Red);
            return;
        }
        Waves(host);
    }
    // Decide works on a copy and may set it. Comparing the copy with the field shows the one tick
    // in which overtime begins, so it is announced once.
    bool overtime = _overtime;
    const std::optional<Camp> winner = _rules->Decide(_referee->Standing(), GameTimeMs(), overtime);
    if (overtime && !_overtime) {
        // Set before the info is sent, because BattlefieldInfo reads the field.
        _overtime = true;
        Send(host, Code::EnteringOvertime, Value());
        Send(host, Code::UpdateBattlefieldInfo, Table(BattlefieldInfo()));
    }
    if (winner)
        End(host, *winner);
}

// Sends the next wave some time after the red side is empty. With two waves: the empty sky books
// wave 1, a later tick sends it, its fall books wave 2 after NextWaveMs, and the fall of wave 2
// finds _wave at MaxWave and reports the level cleared.
void BattleRoomPlugin::Waves(RelayRoomHost& host) {
    const bool redFlying = std::ranges::any_of(
        _referee->Units(), [](const BattleUnit& unit) { return unit.camp == Camp::Red && unit.IsAlive(); });
    if (redFlying)
        return;
    // A due time of 0 means that no wave is booked.
    if (_waveDueMs == 0) {
        if (_wave >= _officer->MaxWave()) {
            _officerRules->SetCleared();
            return;
        }
        _waveDueMs = _nowMs + (_wave == 0 ? FirstWaveMs : NextWaveMs);
        return;
    }
    if (_nowMs < _waveDueMs)
        return;
    // Cleared before sending, so that the next empty sky books a wave anew instead of finding an
    // old time already past.
    _waveDueMs = 0;
    SendWave(host);
}

void BattleRoomPlugin::SendWave(RelayRoomHost& host) {
    ++_wave;
    // Waves are counted from 1 but stored from 0, so wave 1 takes the first list.
    std::vector<std::int32_t> grades = _officer->waves[static_cast<std::size_t>(_wave - 1)];
    const bool last = _wave == _officer->MaxWave();
    // Ahead of the pilots, facing them, abreast: where the other side of a versus battle is born.
    const BattleBirth birth = _desk.Birth(_data->gameMode, _terrain);
    // New codes go on after the highest one among the planes: after pilots 1 and 2 and a wave of 3
    // to 5, the next wave begins at 6 and is not mistaken for planes already shot down.
    std::uint8_t hashCode = 0;
    for (const BattleUnit& unit : _referee->Units())
        hashCode = std::max(hashCode, unit.hashCode);
    // The boss counts in the line abreast: three planes and a boss take slots -1.5 to 1.5, with
    // the boss last.
    const std::size_t count = grades.size() + (last && _officer->bossGrade > 0 ? 1 : 0);
    float slot = -0.5f * static_cast<float>(count - 1);
    std::vector<std::uint8_t> added;
    const auto add = [&](std::int32_t grade, RoomUnitType kind) {
        // A code is one byte. At 255 the rest of the wave is left out, as one more step would wrap
        // round to 0.
        if (hashCode == 255)
            return;
        BattleUnit unit;
        unit.camp = Camp::Red;
        unit.kind = kind;
        // The number of planes in the battle grows with each one added, so it differs for the
        // pilots of one wave.
        unit.loadout = _desk.WavePilot(grade, _referee->Units().size());
        // A pilot without a plane record is skipped before it takes a code or a slot.
        if (!unit.loadout.records.plane)
            return;
        unit.hashCode = ++hashCode;
        engine::Vector3 position = birth.blue.point;
        position.x += slot++ * kWingSpacing;
        position.z = -position.z;
        engine::Vector3 angle = birth.blue.angle;
        angle.y += 180.0f;
        unit.birth = Coord{position, angle};
        unit.actorProperties.Set(Key::IsVirtual, Value(true));
        unit.actorProperties.Set(Key::Level, Value(grade));
        unit.actorProperties.Set(Key::HashCode, Value(unit.hashCode));
        unit.actorProperties.Set(Key::Camp, Value(static_cast<std::uint8_t>(Camp::Red)));
        unit.actorProperties.Set(Key::NickName, Value(unit.loadout.nickName));
        // The code is noted before the unit is moved into the referee, as the local must not be
        // read after that.
        added.push_back(unit.hashCode);
        _referee->Add(std::move(unit));
    };
    for (const std::int32_t grade : grades)
        add(grade, RoomUnitType::NPCPlane);
    if (last && _officer->bossGrade > 0)
        add(_officer->bossGrade, RoomUnitType::BossPlane);
    engine::Log::Info(fmt::format("BattleRoom {}: wave {} of {} comes with {} planes", LogText(_roomName), _wave,
                                  _officer->MaxWave(), added.size()));
    // The tables are built after the last plane is in, and by code, because adding to the vector
    // can move the units and leave older pointers dangling.
    auto tables = std::make_shared<engine::ValueList>();
    for (const std::uint8_t code : added)
        tables->Add(Table(_referee->Unit(code)->JoinTable()));
    // A client still loading is left out here; it gets the wave with all the other planes when its
    // scene is there.
    std::vector<std::int32_t> loaded;
    for (const RelayServerMember& member : host.Room().Members())
        if (!member.inactive && _loaded.contains(member.userId))
            loaded.push_back(member.actor);
    if (!loaded.empty() && tables->Count() > 0)
        Send(host, Code::UnitsJoinBattlefield, Value(tables), loaded);
    // Goes to the whole room, as the number of the current wave has changed.
    Send(host, Code::UpdateBattlefieldInfo, Table(BattlefieldInfo()));
}

// Closes the battle: fixes its time, writes the status, and for each human pays, stores and sends
// his result. The message that all is complete follows the last of them.
void BattleRoomPlugin::End(RelayRoomHost& host, Camp winner) {
    // From here on GameTimeMs measures to _fightEndMs, so the end has to be stored before anything
    // below asks for the time.
    _phase = Phase::Over;
    _fightEndMs = _nowMs;
    BattleStatus status;
    status.gameModeName = GameModeName(_data->gameMode);
    status.terrainName = ToString(static_cast<TerrainName>(_terrain));
    status.stage = _data->stage;
    status.seed = _seed;
    status.roomName = _roomName;
    status.battleNumber = _battleNumber;
    status.friendly = _data->friendly;
    status.actMode = _data->actMode;
    status.startedAt = _startedAt;
    status.fightSeconds = static_cast<float>(GameTimeMs()) / 1000.0f;
    status.winner = static_cast<std::uint8_t>(winner);
    status.redScore = _referee->RedScore();
    status.blueScore = _referee->BlueScore();
    status.territoryId = _data->territoryId;
    status.bidder = _data->bidder;
    status.owner = _data->owner;
    // The waves shot down: all of them in a won battle, those before the one in the air in a lost.
    if (_officer)
        status.waves = winner == Camp::Blue ? _officer->MaxWave() : std::max(_wave - 1, 0);
    engine::Log::Info(fmt::format("BattleRoom {}: battle {} over, red {} blue {}, winner {}", LogText(_roomName),
                                  _battleNumber, status.redScore, status.blueScore, status.winner));
    // How the battle was decided, for the players' reports.
    const CampStanding standing = _referee->Standing();
    const bool loserFlying = winner == Camp::Red ? standing.blueFlying : standing.redFlying;
    // The first reason that holds is taken: a loser with no plane flying counts as such even when
    // the time is up as well, and the score is what remains.
    const std::int32_t cause = !loserFlying                              ? BattleRecordKeeper::kCauseNoPlanes
                               : GameTimeMs() >= _rules->MaxGameTimeMs() ? BattleRecordKeeper::kCauseTime
                                                                         : BattleRecordKeeper::kCauseScore;
    std::vector<std::string> pilots;
    for (const BattleUnit& unit : _referee->Units())
        if (!unit.IsComputer())
            pilots.push_back(unit.clientId);
    _desk.MetInBattle(pilots);
    _desk.Decided(_roomName, _data->gameMode, status.winner, status.redScore, status.blueScore);
    for (const BattleUnit& unit : _referee->Units()) {
        if (unit.IsComputer())
            continue;
        std::string text = status.Write(_referee->Units(), unit.hashCode);
        // Damage dealt counts as well as shots, so a pilot is idle only if he has neither to show.
        const bool fought = _fired.contains(unit.clientId) || unit.damageDealt > 0.0f;
        // Two separate flags joined into one value: a pilot who did nothing and also left carries
        // both.
        const std::int32_t passive = (fought ? 0 : BattleRecordKeeper::kPassiveIdle) |
                                     (_leftFight.contains(unit.clientId) ? BattleRecordKeeper::kPassiveLeft : 0);
        const BattleFacts facts{_data->gameMode, static_cast<std::int32_t>(unit.damageDealt), cause, passive,
                                _data->actMode};
        // Paid before the result is sent, because the pay may add cup points to the text. If it
        // fails, the player still gets the plain result.
        const auto paid = _desk.Pay(unit.clientId, text, facts);
        if (!paid)
            engine::Log::Warning("BattleRoom " + LogText(_roomName) + ": " + LogText(unit.clientId) + " was not paid.");
        else
            text = WithCupScore(text, *paid);
        // Kept for a player who is away now: OnJoined sends it when he comes back while the battle
        // is over.
        _statuses[unit.clientId] = text;
        if (const std::int32_t actor = ActorOf(host, unit.clientId); actor != 0)
            Send(host, Code::GameOver, Value(text), {actor});
    }
    Send(host, Code::GameOverComplete, Value());
}

// Decides whether a shot or a released target goes on to the other clients. Content of the wrong
// type, or a plane the sender does not fly, is dropped before the referee counts anything.
bool BattleRoomPlugin::Fire(RelayRoomHost& host, std::int32_t sender, std::uint8_t code, const Value& content) {
    const std::string clientId = ClientOf(sender);
    const bool master = sender == host.Room().MasterClient();
    std::optional<std::uint8_t> emptied;
    // Only whoever flies a plane fires from it.
    if (code == Code::CannonFire) {
        const auto fire = content.AsObject<CannonFireData>();
        if (!fire || !_referee->Flies(fire->HashCode, clientId, master))
            return false;
        emptied = _referee->CannonFire(*fire);
        MarkFired(clientId, fire->HashCode);
    } else if (code == Code::MissileFire) {
        const auto fire = content.AsObject<MissileFireData>();
        if (!fire || !_referee->Flies(fire->HashCode, clientId, master))
            return false;
        emptied = _referee->MissileFire(*fire);
        MarkFired(clientId, fire->HashCode);
    } else {
        // Releasing a target uses up no rounds, so it is checked and passed on without being
        // counted.
        const auto untrack = content.AsObject<UnTrackData>();
        return untrack && _referee->Flies(untrack->AttackerHashCode, clientId, master);
    }
    // The bought rounds are gone: the pilot goes on with the free weapon of that kind.
    if (emptied)
        Send(host, Code::SwitchWeapon, Value(*emptied), {sender});
    return true;
}

// Notes who has fired, for the idle check when the battle ends.
void BattleRoomPlugin::MarkFired(const std::string& clientId, std::uint8_t hashCode) {
    // The master's shots for the computer pilots are theirs, not his.
    if (const BattleUnit* own = _referee->UnitOf(clientId); own != nullptr && own->hashCode == hashCode)
        _fired.insert(clientId);
}

// Takes one reported hit to the referee and tells the room what came of it. The report itself is
// not passed on, so the clients learn of the hit from the broadcast below.
void BattleRoomPlugin::Damage(RelayRoomHost& host, std::int32_t sender, const Value& content) {
    const std::string clientId = ClientOf(sender);
    const auto data = content.AsObject<DamageData>();
    if (clientId.empty() || !data)
        return;
    // Whatever becomes of it, the sender stops sending this hit again.
    Send(host, Code::EventResponse, Value(data->HashCode), {sender});
    if (_phase != Phase::Fighting)
        return;
    const BattleReferee::Hit hit = _referee->ApplyDamage(*data, clientId, sender == host.Room().MasterClient(), _nowMs);
    // The same hit may be reported by both sides; a report that does not count ends here, answered
    // but without a broadcast.
    if (!hit.counted)
        return;
    Send(host, Code::UpdateDamageContent, Value(std::make_shared<BroadcastDamageData>(hit.broadcast)));
    SendChanges(host, hit.changed);
    // The scores are sent again only when a plane went down.
    if (hit.deadly)
        Send(host, Code::UpdateBattlefieldInfo, Table(BattlefieldInfo()));
}

// Gathers those who want to meet again once the battle is over, and sends the whole room the list
// each time. The battle does not start anew in this room.
void BattleRoomPlugin::Rematch(RelayRoomHost& host, std::int32_t sender) {
    const std::string clientId = ClientOf(sender);
    if (_phase != Phase::Over || _referee->UnitOf(clientId) == nullptr)
        return;
    // Asking twice changes nothing, which keeps the first asker in front, and his group is the one
    // named below.
    if (std::ranges::find(_rematch, clientId) == _rematch.end())
        _rematch.push_back(clientId);
    auto clientIds = std::make_shared<engine::ValueList>();
    for (const std::string& id : _rematch)
        clientIds->Add(Value(id));
    const auto seat = std::ranges::find(_data->players, _rematch.front(), &BattleSeat::clientId);
    ByteDict table;
    table.Set(Key::ClientId, Value(clientIds));
    table.Set(Key::GroupId, Value(seat != _data->players.end() ? seat->groupId : std::string()));
    // Each asker leaves this room for the rematch group of the first asker's id; matchmaking puts
    // them into a room of their own, whose start-load says it is a rematch.
    Send(host, Code::Rematch, Table(std::move(table)));
}

// Tells the clients what to load. The humans alone are listed; the computers' planes come with the
// others once the scene is loaded.
ByteDict BattleRoomPlugin::StartLoadTable(bool rematch) const {
    auto actors = std::make_shared<engine::ValueList>();
    for (const BattleUnit& unit : _referee->Units())
        if (!unit.IsComputer())
            actors->Add(Table(unit.actorProperties));
    ByteDict game;
    game.Set(Key::GameMode, Value(_data->gameMode));
    game.Set(Key::Stage, Value(_data->stage));
    game.Set(Key::ActMode, Value(_data->actMode));
    game.Set(Key::MaxGameTime, Value(_rules->MaxGameTimeMs()));
    game.Set(Key::OverTime, Value(_rules->OvertimeMs()));
    game.Set(Key::Terrain, Value(_terrain));
    game.Set(Key::IsFriendlyBattle, Value(_data->friendly));
    game.Set(Key::AutoStart, Value(true));
    game.Set(Key::Rematch, Value(rematch));
    // A territory battle tells its clients the region, for its result and the plane it records.
    if (_data->territoryId > 0)
        game.Set(Key::TerritoryId, Value(_data->territoryId));
    ByteDict table;
    table.Set(Key::ActorProperties, Value(actors));
    table.Set(Key::GroupProperties, Table(std::move(game)));
    return table;
}

// The score line sent whenever overtime, a kill or a wave changes it. The waves are there just for
// an officer's battle, so clients of other battles get no such keys.
ByteDict BattleRoomPlugin::BattlefieldInfo() const {
    ByteDict info;
    info.Set(Key::IsInOvertime, Value(_overtime ? 1 : 0));
    info.Set(Key::RedScore, Value(_referee->RedScore()));
    info.Set(Key::BlueScore, Value(_referee->BlueScore()));
    if (_officer) {
        info.Set(Key::CurWave, Value(_wave));
        info.Set(Key::MaxWave, Value(_officer->MaxWave()));
    }
    return info;
}

// The codes of the human planes whose clients have reported their scene loaded, which can be fewer
// than the planes in the battle.
Value BattleRoomPlugin::ActivePlayers() const {
    auto codes = std::make_shared<engine::ValueList>();
    for (const BattleUnit& unit : _referee->Units())
        if (!unit.IsComputer() && _loaded.contains(unit.clientId))
            codes->Add(Value(unit.hashCode));
    return Value(codes);
}

void BattleRoomPlugin::SendTime(RelayRoomHost& host, const std::vector<std::int32_t>& actors) {
    TimeData time;
    // Time1 counts from the start of the fight, and Time2 is the room's own clock cut to its low
    // 32 bits like the stamp in Fight.
    time.Time1 = static_cast<std::int32_t>(GameTimeMs());
    time.Time2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(_nowMs));
    Send(host, Code::SyncTime, Value(std::make_shared<TimeData>(time)), actors);
}

void BattleRoomPlugin::SendUnitData(RelayRoomHost& host, const std::vector<std::uint8_t>& hashCodes, bool withCoord) {
    auto tables = std::make_shared<engine::ValueList>();
    // A code with no plane behind it is passed over, and the rest are still sent.
    for (const std::uint8_t hashCode : hashCodes)
        if (BattleUnit* unit = _referee->Unit(hashCode))
            tables->Add(Table(unit->DataTable(withCoord)));
    Send(host, Code::UpdateUnitDatas, Value(tables));
}

void BattleRoomPlugin::SendChanges(RelayRoomHost& host, const std::vector<std::uint8_t>& hashCodes) {
    auto records = std::make_shared<engine::ValueList>();
    for (const std::uint8_t hashCode : hashCodes)
        if (BattleUnit* unit = _referee->Unit(hashCode))
            records->Add(Value(unit->Changes()));
    Send(host, Code::UpdateChangedUnitDatas, Value(records));
}

void BattleRoomPlugin::Send(RelayRoomHost& host, std::uint8_t code, const Value& content,
                            const std::vector<std::int32_t>& actors, bool reliable) {
    // An event without content still carries a table, just without the custom data key, the form
    // that Content reads back as an empty value.
    auto table = std::make_shared<ByteDict>();
    if (!content.IsNone())
        table->Set(engine::kRelayCustomDataKey, content);
    host.RaiseEvent(code, engine::RelayCodec::Encode(Value(table)), reliable, actors);
}

// An unknown actor gives an empty text, which NoteFlight and Damage take as a sender to ignore.
std::string BattleRoomPlugin::ClientOf(std::int32_t actor) const {
    const auto found = _clients.find(actor);
    return found == _clients.end() ? std::string() : found->second;
}

// Gives 0 when the client has no active member in the room, and callers take 0 as not present.
// Inactive members are skipped, so a player who has dropped out is not sent anything.
std::int32_t BattleRoomPlugin::ActorOf(const RelayRoomHost& host, const std::string& clientId) const {
    for (const RelayServerMember& member : host.Room().Members())
        if (!member.inactive && member.userId == clientId)
            return member.actor;
    return 0;
}

bool BattleRoomPlugin::IsActive(const RelayRoomHost& host, const std::string& clientId) const {
    // Computer pilots carry an empty client id, so the first check rules them out.
    return !clientId.empty() && ActorOf(host, clientId) != 0;
}

// Milliseconds of fight: 0 before it starts, running while it lasts, then fixed. A fight from
// 10000 to 70000 stays at 60000 however late it is asked for.
std::int64_t BattleRoomPlugin::GameTimeMs() const {
    const std::int64_t end = _phase == Phase::Over ? _fightEndMs : _nowMs;
    return _phase == Phase::Fighting || _phase == Phase::Over ? end - _fightStartMs : 0;
}

} // namespace Zarn::Services
