/*
 * Builds the battle data of human and computer pilots for the rooms, and takes the rooms' results
 * to the game server. The member functions put their work in a lambda for RunOnServerThread; those
 * with an answer fill a captured local, so a bare return inside the lambda only leaves that local
 * as it was. For a player, Loadout gathers the stored choices into a PlaneBuild, from which
 * Records computes the battle values, and Remake later runs Records again on the same build with
 * the characters' additions. Computer pilots get their values from ConfigAIPlaneWithSimpleAttr and
 * carry no build.
 */
#include "services/relay/plugin/battle_desk.h"

#include "services/cloudwing_server.h"
#include "services/game/battle/online_battle_payer.h"
#include "services/game/missions/battle/activity_battles.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/planes/server_plane_chars.h"
#include "services/game/player_exp.h"
#include "services/game/profile_json.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/game/store/premium_time.h"
#include "services/relay/plugin/room_outcomes.h"
#include "services/server_context.h"

#include "engine/base/number_parse.h"
#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/ai/computer_call_signs.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/terrain_name.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/officer/officer_mission_cfg_data.h"
#include "game/planes/attributes/equipment_attr_wrapper.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/attributes/tech_property_wrapper.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/planes/characters/plane_character.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/progression/premium_snapshot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace Zarn::Services {
namespace {

constexpr const char* kFreeCannon = "C1";
constexpr const char* kFreeMissile = "M1";
// The round count that goes with a free weapon, in place of a count from the player's stock.
constexpr std::int32_t kEndless = std::numeric_limits<std::int32_t>::max();
// The first grade of the campaign's veterans: quick enough to close in on a player who flies
// straight on, so that the stand-in fights rather than trails its target out of range.
constexpr std::int32_t kComputerGrade = 5;
// What an empty character slot holds.
constexpr std::string_view kEmptySlot = "0";
// The condition of the characters that are on from the plane's birth.
constexpr std::string_view kOnBirth = "T_00";

// Reads a whole number that may be stored as a number or as text, so 12 and "12" both give 12. A
// missing key, or a value that does not convert, gives the fallback rather than an error.
std::int32_t IntOf(const engine::ValueDict& dict, const std::string& key, std::int32_t fallback = 0) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr)
        return fallback;
    if (value->IsNumber())
        return value->TryToInt32().value_or(fallback);
    return engine::NumberParse::TryParseInt32(value->ToString()).value_or(fallback);
}

/// The weapon asked for when the player holds some of it, else the free one; with the rounds.
std::pair<std::string, std::int32_t> Weapon(const engine::ValueDict& stock, const std::string& asked,
                                            const char* free) {
    // Asking for the free weapon skips the stock, so a count stored under its name cannot limit
    // it. With 40 rounds of the asked missile held the answer is that missile and 40; with 0 held
    // it is "M1" and kEndless.
    if (!asked.empty() && asked != free) {
        const std::int32_t held = IntOf(stock, asked);
        if (held > 0)
            return {asked, held};
    }
    return {free, kEndless};
}

/// The premiums running now, as the attribute calculation takes them.
std::shared_ptr<const PremiumSnapshot> Premiums(const engine::ValueDict& profile, double now) {
    const engine::ValueDict premiums = ProfileJson::ReadObject(profile, "Premiums");
    const auto table = CfgDataCollection::GetTextCfg<PremiumCfgData>();
    auto snapshot = std::make_shared<PremiumSnapshot>();
    // ActivePremiums is optional, and the loop pushes through it, so it must hold a list first. A
    // player without a running premium thus gets an empty list, not an absent one.
    snapshot->ActivePremiums.emplace();
    for (const auto& entry : premiums) {
        const auto id = engine::NumberParse::TryParseInt32(entry.key);
        // Needs more than zero seconds left, so a premium that ends exactly now is out. Keys that
        // are no number are passed over, and without the table the list stays empty.
        if (id && table && PremiumSecondsLeft(&entry.value, now) > 0.0)
            snapshot->ActivePremiums->push_back(static_cast<std::int32_t>(table->GetPremiumType(*id)));
    }
    // Sorted so that the snapshot does not depend on the order in which the profile stores its
    // premiums.
    std::ranges::sort(*snapshot->ActivePremiums);
    return snapshot;
}

/// The plane's characters from the player's stored slots, in slot order, with their values at the
/// slot's level. An empty slot and a character of offline battles only are left out.
std::vector<PilotChar> PlaneChars(const PlayerRecord& player, const std::string& plane) {
    std::vector<PilotChar> chars;
    const auto table = CfgDataCollection::GetPlaneCharacterCfgData();
    const auto misc = CfgDataCollection::GetPlaneCharacterMiscCfgData();
    // The values below need both the character's row and the misc table, so without either one the
    // plane flies with no characters.
    if (!table || !misc)
        return chars;
    const ServerPlaneChars stored(player);
    for (std::int32_t slot = 0; slot < stored.ActiveSlots(plane); ++slot) {
        const engine::ValueDict record = stored.Slot(plane, slot);
        const std::string id = ServerPlaneChars::IdOf(record);
        if (id == kEmptySlot)
            continue;
        // A stored id that the table does not know is skipped like an empty slot, so the list can
        // be shorter than the number of active slots and its index is not a slot number.
        const auto row = table->GetPlaneCharacterByFullTypeId(id);
        if (!row || row->UseMode == static_cast<std::int32_t>(PlaneCharUseMode::Offine))
            continue;
        const std::int32_t level = ServerPlaneChars::LevelOf(record);
        PilotChar& character = chars.emplace_back();
        character.id = row->CharFullTypeId;
        character.conId = row->ConId;
        character.seconds = row->Time;
        character.dispType = row->PlaneCharDispType;
        character.add = row->GetValue01(level, *misc);
        // The second value is taken only for a row that shows two attributes. The 0 used otherwise
        // also keeps the second attribute out of affecteds below.
        character.add2 = row->NeedDispTwoAttr2UI() ? row->GetValue02(level, *misc) : 0.0f;
        // For a team character the row's second value is the area, whether or not add2 was filled
        // from it too.
        if (character.ForTeam())
            character.area = row->GetValue02(level, *misc);
        character.affecteds.emplace_back(row->PlaneAttrType, character.add);
        if (row->PlaneAttrType_2 != PlaneAttrType::None && character.add2 != 0.0f)
            character.affecteds.emplace_back(row->PlaneAttrType_2, character.add2);
    }
    return chars;
}

/// The plane's and its weapons' battle values, with the characters' additions when given.
PropertyCfg::PlaneRecords Records(const std::string& plane, std::int32_t level, const PlaneBuild& build,
                                  const PropertyCfg::CharValues& chars) {
    // Works only from its arguments, so the same build can be computed again with other character
    // values. A null chars means no additions from the characters.
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(plane);
    const auto tech =
        std::make_shared<const TechPropertyWrapper>(nature, &build.tech, *CfgDataCollection::GetTechPropertyCfgData());
    const auto equipment = std::make_shared<const EquipmentAttrWrapper>();
    const auto& premiums = build.premiums;
    const std::int32_t mode = build.gameMode;
    PropertyCfg::PlaneRecords records;
    records.plane = PropertyCfg::ConfigPlaneProperty(plane, equipment, tech, premiums, level, mode, chars);
    records.cannon = PropertyCfg::ConfigCannonProperty(plane, equipment, tech, build.cannon, build.cannonCount,
                                                       premiums, level, mode, chars);
    records.missile = PropertyCfg::ConfigMissilePropertyToAir(plane, equipment, tech, build.missile, build.missileCount,
                                                              premiums, level, mode, chars);
    // The free cannon gets a record of its own only beside another cannon, as the one to fall back
    // on. The referee relies on this: a missing freeCannon tells it that the pilot already flies
    // with the free one and has no rounds to count. The missile below follows the same rule.
    if (build.cannon != kFreeCannon)
        records.freeCannon = PropertyCfg::ConfigCannonProperty(plane, equipment, tech, kFreeCannon, kEndless, premiums,
                                                               level, mode, chars);
    if (build.missile != kFreeMissile)
        records.freeMissile = PropertyCfg::ConfigMissilePropertyToAir(plane, equipment, tech, kFreeMissile, kEndless,
                                                                      premiums, level, mode, chars);
    return records;
}

// Takes only wishes from the seat (plane, cannon, missile) and checks each against the stored
// record. Everything else comes from the record or the server's clock. The answer is none when the
// client id names no player or the player owns no plane at all.
std::optional<PilotLoadout> Loadout(ServerContext& server, const BattleSeat& seat, std::int32_t gameMode) {
    const auto player = OnlineBattlePayer::FindByClientId(server, seat.clientId);
    if (!player)
        return std::nullopt;
    PilotLoadout loadout;
    loadout.playerId = player->playerId;
    const engine::Value* alias = player->profile.Find("UserAlias");
    loadout.nickName = alias ? alias->ToString() : std::string();
    loadout.planeCode = RoomTable::Read<std::string>(seat.actorProperties, CloudMsgKey::Plane);
    // A plane the player does not own is swapped for the first owned one here, before level,
    // technology and characters are read, because all of these are looked up under the final plane
    // code.
    if (!OwnedPlanes::Owns(*player, loadout.planeCode)) {
        const engine::ValueList owned = ProfileJson::ReadList(player->profile, "OwnerPlanes");
        if (owned.Count() == 0)
            return std::nullopt;
        loadout.planeCode = owned[0].ToString();
    }
    const std::string& plane = loadout.planeCode;
    // Never below 1: a plane without an entry gets the fallback 1, and a stored 0 or negative
    // level is raised to 1.
    loadout.level = std::max(IntOf(ProfileJson::ReadObject(player->profile, "PlaneLevel"), plane, 1), 1);
    loadout.playerLevel = PlayerExp::Level(*player);
    const engine::ValueDict medals = ProfileJson::ReadObject(player->profile, "MedalRecord");
    // Both the entry and its being a dictionary are tested, so a player without a current record
    // keeps the loadout's default medal.
    if (const engine::Value* season = medals.Find("cur"); season && season->AsDict())
        loadout.medal = IntOf(*season->AsDict(), "T");

    PropertyCfg::TechLevels tech;
    const engine::ValueDict trees = ProfileJson::ReadObject(player->profile, "OwnerTechnology");
    // The plane's tree maps positions, stored as text keys, to levels. An entry "3" with level 5
    // becomes tech[3] = 5; a key that is no number is ignored, and a plane without a tree keeps
    // the map empty.
    if (const engine::Value* tree = trees.Find(plane); tree && tree->AsDict())
        for (const auto& entry : *tree->AsDict())
            if (const auto position = engine::NumberParse::TryParseInt32(entry.key))
                tech[*position] = IntOf(*tree->AsDict(), entry.key);
    const engine::ValueDict stock = ProfileJson::ReadObject(player->profile, "Weapon");
    const auto cannon =
        Weapon(stock, RoomTable::Read<std::string>(seat.actorProperties, CloudMsgKey::Cannon), kFreeCannon);
    const auto missile =
        Weapon(stock, RoomTable::Read<std::string>(seat.actorProperties, CloudMsgKey::Missile), kFreeMissile);

    // The game's own attribute calculation, with what the server stores of the plane and the
    // premiums running. Equipment is not kept by this server, so none counts.
    PlaneBuild& build = loadout.build.emplace();
    build.gameMode = gameMode;
    build.tech = std::move(tech);
    // Fixed at this moment: Remake reuses this snapshot, so a premium that runs out during the
    // battle still counts until the loadout is made anew.
    build.premiums = Premiums(player->profile, static_cast<double>(server.Clock().NowSeconds()));
    std::tie(build.cannon, build.cannonCount) = cannon;
    std::tie(build.missile, build.missileCount) = missile;
    loadout.planeChars = PlaneChars(*player, plane);
    // Starts the characters whose condition is kOnBirth, timed by the same clock that NowSeconds
    // reads.
    loadout.StartChars({kOnBirth}, static_cast<std::int32_t>(server.Clock().NowSeconds()));
    // The first values are made without the characters' additions, even for those just started.
    // They enter only through Remake, which is given the values to add.
    loadout.records = Records(loadout.planeCode, loadout.level, build, nullptr);
    return loadout;
}

} // namespace

// The answer has one entry per seat in the order of the seats; a seat without a loadout keeps its
// place as an empty entry, so the two lists can be read by the same index. All seats are loaded in
// one visit to the server's thread.
std::vector<std::optional<PilotLoadout>> BattleDesk::LoadPilots(const std::vector<BattleSeat>& seats,
                                                                std::int32_t gameMode) {
    std::vector<std::optional<PilotLoadout>> loadouts;
    _server.RunOnServerThread([&] {
        for (const BattleSeat& seat : seats)
            loadouts.push_back(Loadout(_server.Context(), seat, gameMode));
    });
    return loadouts;
}

// The name, grade and plane code are set whether or not values can be made. The loadout gets no
// build, so Remake leaves it unchanged.
PilotLoadout BattleDesk::ComputerPilot(const std::string& planeCode, std::size_t index) {
    PilotLoadout loadout;
    loadout.planeCode = planeCode;
    loadout.nickName = ComputerCallSign(index);
    loadout.playerLevel = kComputerGrade;
    loadout.aiId = kComputerGrade;
    _server.RunOnServerThread([&] {
        // Emptied on failure, so that the pilot does not fly with records filled only in part.
        if (!PropertyCfg::ConfigAIPlaneWithSimpleAttr(kComputerGrade, planeCode, loadout.records))
            loadout.records = {};
    });
    return loadout;
}

// The profile keeps each officer's run under a name, so the mode is first turned into that name.
// Another mode returns before the server's thread is asked for anything.
std::optional<OfficerLevel> BattleDesk::OfficerLevelOf(std::int32_t gameMode, const std::string& clientId) {
    const char* runName = gameMode == static_cast<std::int32_t>(GameMode::ColSato)       ? "ColSato"
                          : gameMode == static_cast<std::int32_t>(GameMode::LtGenVictor) ? "LtGenVictor"
                                                                                         : nullptr;
    if (runName == nullptr)
        return std::nullopt;
    std::optional<OfficerLevel> level;
    _server.RunOnServerThread([&] {
        const auto player = OnlineBattlePayer::FindByClientId(_server.Context(), clientId);
        if (!player)
            return;
        // The two tables are of different types, and each is turned into a pointer to their common
        // base so that the choice has one type and the code below serves both officers.
        const std::shared_ptr<OfficerMissionCfgData> table =
            gameMode == static_cast<std::int32_t>(GameMode::ColSato)
                ? std::shared_ptr<OfficerMissionCfgData>(CfgDataCollection::GetColSatoMissionCfgData())
                : std::shared_ptr<OfficerMissionCfgData>(CfgDataCollection::GetLtGenVictorMissionCfgData());
        if (!table)
            return;
        const engine::ValueDict runs = ProfileJson::ReadObject(player->profile, "ActivityMode");
        const engine::Value* run = runs.Find(runName);
        const std::int32_t cleared = run != nullptr && run->AsDict() ? IntOf(*run->AsDict(), "stg") : 0;
        // The next stage is one past the cleared ones, held inside the table. With 10 levels, 3
        // cleared gives stage 4, and 10 cleared gives 10 again rather than 11. The inner max keeps
        // the upper bound at 1 or more, since std::clamp needs a low bound no higher than the high
        // one.
        const std::int32_t stage = std::clamp(cleared + 1, 1, std::max(table->MaxLevel(), 1));
        const OfficerMissionLevelData* row = table->GetLevelData(stage);
        if (row == nullptr)
            row = table->GetLevelData(1);
        if (row == nullptr)
            return;
        // Filled only once a row is found, so the earlier returns all leave the answer empty. The
        // stage is taken from the row, which is the one really used when level 1 stands in.
        OfficerLevel& made = level.emplace();
        made.stage = row->level;
        made.timeSeconds = row->time;
        made.bossGrade = row->bossID;
        made.wingman = row->collaborate > 0;
        for (const AiWave& wave : row->waveList) {
            std::vector<std::int32_t>& grades = made.waves.emplace_back();
            // Spreads a unit into one grade per plane: amount 3 at level 7 adds 7, 7, 7. A
            // negative amount is raised to 0 first, as it would turn into a huge count when cast
            // to std::size_t.
            for (const AiWaveUnit& unit : wave.unitList)
                grades.insert(grades.end(), static_cast<std::size_t>(std::max(unit.amount, 0)), unit.level);
        }
    });
    return level;
}

// A client id that names no player answers false, the same as a player without an open run.
bool BattleDesk::InScoreChallengeRun(const std::string& clientId) {
    bool inRun = false;
    _server.RunOnServerThread([&] {
        const auto player = OnlineBattlePayer::FindByClientId(_server.Context(), clientId);
        inRun = player && ActivityBattles::InScoreChallengeRun(
                              *player, static_cast<double>(_server.Context().Clock().NowSeconds()));
    });
    return inRun;
}

// Call signs are handed out backwards and wrap: with 10 names, index 0 gets the last, index 8 the
// second, and index 9 the last again. The list needs at least two names, as the index is divided
// by its size less one.
PilotLoadout BattleDesk::WavePilot(std::int32_t grade, std::size_t index) {
    PilotLoadout loadout;
    // From the last call sign back, never the first, which the wingman of the seats flies under.
    loadout.nickName = kComputerCallSigns[kComputerCallSigns.size() - 1 - index % (kComputerCallSigns.size() - 1)];
    loadout.playerLevel = grade;
    loadout.aiId = grade;
    _server.RunOnServerThread([&] {
        const auto table = CfgDataCollection::GetAIPlaneAttrCfgData();
        // The grade alone decides the plane. Without a row for it the pilot keeps the name and
        // grade but has an empty plane code and no records.
        const AIPlaneAttr* row = table ? table->GetAttr(grade) : nullptr;
        if (row == nullptr)
            return;
        loadout.planeCode = row->GetPlaneCode();
        if (!PropertyCfg::ConfigAIPlaneWithSimpleAttr(grade, loadout.planeCode, loadout.records))
            loadout.records = {};
    });
    return loadout;
}

// Replaces all the records, computed from the stored build and not from the current ones, so the
// additions given must be the full set in force: additions from an earlier call do not pile up.
// The plane's level is the one read at loading.
void BattleDesk::Remake(PilotLoadout& loadout, const PlaneAttrValues& chars) {
    if (!loadout.build)
        return;
    const auto values = std::make_shared<const PlaneAttrValues>(chars);
    _server.RunOnServerThread(
        [&] { loadout.records = Records(loadout.planeCode, loadout.level, *loadout.build, values); });
}

std::int32_t BattleDesk::NowSeconds() {
    std::int32_t now = 0;
    _server.RunOnServerThread([&] { now = static_cast<std::int32_t>(_server.Context().Clock().NowSeconds()); });
    return now;
}

BattleBirth BattleDesk::Birth(std::int32_t gameMode, std::uint8_t terrain) {
    BattleBirth birth;
    // Set first as the fallback for a mode and terrain without a birth point in the table. Only
    // the blue side is filled here; red keeps its default.
    birth.blue.point = engine::Vector3(0.0f, 1250.0f, -2500.0f);
    _server.RunOnServerThread([&] {
        const auto points = CfgDataCollection::GetBirthPointCfgData();
        const PlayerBirthPoint* ring =
            points ? points->GetPlayerBirthPoint(static_cast<GameMode>(gameMode), static_cast<TerrainName>(terrain))
                   : nullptr;
        if (ring != nullptr)
            birth.blue = *ring;
    });
    return birth;
}

std::optional<std::string> BattleDesk::Pay(const std::string& clientId, const std::string& statusJson,
                                           const BattleFacts& facts) {
    std::optional<std::string> result;
    _server.RunOnServerThread([&] { result = OnlineBattlePayer(_server.Context()).Pay(clientId, statusJson, facts); });
    return result;
}

// The scores are passed on as one pair with red first, so the order matters to whoever reads it.
void BattleDesk::Decided(const std::string& roomName, std::int32_t gameMode, std::uint8_t winner, std::int32_t redScore,
                         std::int32_t blueScore) {
    _server.RunOnServerThread(
        [&] { RoomOutcomes::Tell(_server.Context(), gameMode, roomName, winner, {redScore, blueScore}); });
}

// Notes each pair once: four players make six calls, with i always before j. Ids that name no
// player are dropped before pairing, so fewer than two known players note nothing. All pairs share
// one time.
void BattleDesk::MetInBattle(const std::vector<std::string>& clientIds) {
    _server.RunOnServerThread([&] {
        ServerContext& context = _server.Context();
        std::vector<std::int64_t> players;
        for (const std::string& clientId : clientIds)
            if (const auto player = OnlineBattlePayer::FindByClientId(context, clientId))
                players.push_back(player->playerId);
        FriendGraph graph(context.Database());
        const std::int64_t now = context.Clock().NowSeconds();
        for (std::size_t i = 0; i < players.size(); ++i)
            for (std::size_t j = i + 1; j < players.size(); ++j)
                graph.MetInBattle(players[i], players[j], now);
    });
}

} // namespace Zarn::Services
