/*
 * Picks the plane for a battle, builds the options a battle room is created with, and keeps the
 * record that leads a player back into an interrupted battle. SaveLastRoom writes that record,
 * HasUnfinishedBattle reads and checks it, and JoinUnfinishedBattle acts on it. A record that
 * fails a check, or whose room cannot be resumed, is deleted on the spot, so it is tried once at
 * most. Both ways into a room publish the current scene as a player property before they connect.
 */
#include "game/battle/net/room_helper.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/device/preferences.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_params.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/missions/act_mode.h"
#include "game/net/account/identifys.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace Zarn {

using engine::Preferences;
using engine::RelayClient;

namespace {

// Keeps empty fields: "a:b:5:" gives four fields with the last one empty, and an empty text gives
// one empty field. HasUnfinishedBattle counts on this to tell an empty hash from an absent one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// The whole text has to be a number in range; "12x", an empty text or an overflow gives 0. As an
// expiry, 0 always reads as past, so a damaged record is cleared.
std::int64_t ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Without a time manager the time is 0, and an expiry of 1 or more then counts as still ahead.
double ServerSeconds() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

// The activity decides first, and only ActMode::None goes on to the game mode. An empty result
// means that there is no local profile or that the source asked had no plane to give.
std::string RoomHelper::GetCurrentPlane(std::int32_t gameMode, std::int32_t actMode, std::int32_t stage, bool autoStart,
                                        std::int32_t regionId) {
    const auto local = ProfileMgr::LocalUserProfile();
    if (!local)
        return {};
    switch (static_cast<ActMode>(actMode)) {
    case ActMode::None:
        break;
    case ActMode::C_2v2:
        return local->GetChoosePlane_CommonPayActivity("C");
    case ActMode::B_2v2:
        return local->GetChoosePlane_CommonPayActivity("B");
    case ActMode::A_2v2:
        return local->GetChoosePlane_CommonPayActivity("A");
    case ActMode::S_2v2:
        return local->GetChoosePlane_CommonPayActivity("S");
    // Any other activity takes the current plane, whatever the game mode says.
    default:
        return local->CurrentPlane();
    }
    const auto mode = static_cast<GameMode>(gameMode);
    switch (mode) {
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4: {
        const auto planes = ProfileMgr::Get<PlaneProfile>();
        if (autoStart)
            return planes ? planes->CurrentPlane() : std::string();
        // The plane on show in the hangar counts only when the player owns it. Without a hangar,
        // without a plane profile or with a plane not owned, the choice stored under the mode's
        // name is used instead.
        std::string plane = Han::Exist() ? Han::Inst()->CurrentPlaneCode().value_or("") : std::string();
        if (!planes || !planes->IsPlaneOwned(plane))
            plane = local->GetChoosePlane_Group(engine::Value(mode).ToString());
        if (plane.empty())
            plane = PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(PlaneCategory::None);
        return plane;
    }
    case GameMode::Territory: {
        const PlaneCategory category =
            CfgDataCollection::Get<RealTerritoryCfgData>()->GetTerritoryPlaneCategory(regionId);
        return local->GetChoosePlane(TerritoryProfile::kPlaneMode, PlaneCategoryName(category), true);
    }
    // The stage sets the plane class: here stage 4 still asks for "C" and stage 5 for "B"; in the
    // case below, stage 5 asks for "A" and stage 6 for "S".
    case GameMode::ColSato:
        return local->GetChoosePlane_ColSato(stage > 4 ? "B" : "C");
    case GameMode::LtGenVictor:
        return local->GetChoosePlane_LtGenVictor(stage > 5 ? "S" : "A");
    default:
        return local->CurrentPlane();
    }
}

engine::RelayRoomOptions RoomHelper::GetRoomOptions() {
    const RoomParams params = RoomParams::GetParams();
    engine::RelayRoomOptions options;
    options.IsVisible = false;
    options.IsOpen = true;
    options.MaxPlayers = 0;
    options.PlayerTtl = -1;
    options.EmptyRoomTtl = params.EmptyRoomTtl;
    options.Plugins = {params.PluginName};
    return options;
}

void RoomHelper::SetCurrentScene() {
    engine::ValueDict properties;
    properties.Set(kCurrentScene, engine::Value(engine::SceneManager::GetActiveScene().GetName()));
    RelayClient::SetLocalPlayerProperties(properties);
}

engine::Task<bool> RoomHelper::JoinOrCreateRoom(std::string server, std::string roomName, std::string roomData,
                                                bool encrypt) {
    engine::RelayRoomOptions options = GetRoomOptions();
    // The relay carries a byte array as a list of bytes.
    auto bytes = std::make_shared<engine::ValueList>();
    // The cast to an unsigned byte matters where char is signed: the byte 0xE4 would otherwise be
    // read as -28 instead of 228.
    for (const char c : roomData)
        bytes->Add(engine::Value(static_cast<std::uint8_t>(c)));
    options.CustomRoomProperties.Set("RoomData", engine::Value(bytes));
    options.CustomRoomProperties.Set("Encrypt", engine::Value(static_cast<std::int32_t>(encrypt ? 1 : 0)));
    // Lists each property set so far for the lobby, so it has to run after the last Set; a
    // property added later would be missing from the list.
    for (const auto& entry : options.CustomRoomProperties)
        options.CustomRoomPropertiesForLobby.push_back(entry.key);
    SetCurrentScene();
    co_return co_await RoomClient::ConnectToRoomAndJoinOrCreateRoomAsync(std::move(server), Port, std::move(roomName),
                                                                         std::move(options));
}

// Neither the server nor the room name may contain a colon, because the record is split at colons
// when it is read back: "host:5055" as the server would give five fields, and the record would be
// discarded as malformed. The port is left out and comes from Port on the way back.
void RoomHelper::SaveLastRoom(const std::string& server, const std::string& roomName, std::int64_t expiry) {
    if (expiry < 1)
        return;
    Preferences::SetString(LastRoomKey,
                           fmt::format("{}:{}:{}:{}", server, roomName, expiry, Identifys::UserIdMd5().value_or("")));
    Preferences::Save();
}

void RoomHelper::ClearLastRoom() {
    Preferences::DeleteKey(LastRoomKey);
    Preferences::Save();
    engine::Log::Info("RoomHelper: the last room is cleared");
}

std::optional<RoomHelper::LastRoom> RoomHelper::HasUnfinishedBattle() {
    const std::string record = Preferences::GetString(LastRoomKey);
    if (record.empty())
        return std::nullopt;
    engine::Log::Info("RoomHelper: last room " + record);
    const std::vector<std::string> fields = Split(record, ':');
    if (fields.size() != 3 && fields.size() != 4) {
        ClearLastRoom();
        return std::nullopt;
    }
    // An expiry equal to the current time is already over: with 1000 stored, the record holds at
    // 999.5 and is cleared at 1000.
    if (ServerSeconds() >= static_cast<double>(ParseInt64(fields[2]))) {
        ClearLastRoom();
        return std::nullopt;
    }
    // A record without a hash was saved with no user id: it matches no account.
    if (fields.size() == 4 && (fields[3].empty() || fields[3] != Identifys::UserIdMd5().value_or(""))) {
        ClearLastRoom();
        return std::nullopt;
    }
    return LastRoom{fields[0], fields[1]};
}

namespace {

// True once the rejoined room's referee has sent its start-load; false on its game over, or when
// nothing came in time.
engine::Routine AwaitBattleAnswer(engine::TaskSource<bool> answer) {
    // The deadline is fixed once, before the wait: a wait begun at second 50 gives up after second
    // 60.
    const double until = engine::Time::RealTimeSinceStartup() + RoomHelper::kRejoinAnswerSeconds;
    co_await engine::WaitUntil{[until] {
        // The manager is looked up anew at each check, since it can disappear during the wait;
        // that ends the wait as well.
        const GameRoomMgr* room = GameRoomMgr::Exist() ? GameRoomMgr::Inst() : nullptr;
        return room == nullptr || room->GameStarted || room->GameClosed || engine::Time::RealTimeSinceStartup() > until;
    }};
    const GameRoomMgr* room = GameRoomMgr::Exist() ? GameRoomMgr::Inst() : nullptr;
    // A battle that both started and closed by now counts as over, as does a timeout with neither
    // flag set.
    answer.SetResult(room != nullptr && room->GameStarted && !room->GameClosed);
}

} // namespace

engine::Task<bool> RoomHelper::JoinUnfinishedBattle() {
    // This is a copy of the record's fields, so the server and room name stay usable across the
    // awaits and after the preference is deleted.
    const std::optional<LastRoom> last = HasUnfinishedBattle();
    if (!last)
        co_return false;
    SetCurrentScene();
    bool joined = co_await RoomClient::ConnectToRoomAndRejoinRoomAsync(last->server, Port, last->roomName, false);
    if (joined) {
        // The room's referee answers with the battle's start-load, or, when the battle ended while
        // the player was away, with its game over; then there is nothing to go back to, and the
        // player goes on to the hangar rather than wait on a battle that never loads.
        engine::TaskSource<bool> answer;
        GameRoomMgr::Inst()->StartRoutine(AwaitBattleAnswer(answer));
        joined = co_await answer.GetTask();
        if (!joined)
            engine::Log::Info("JoinUnfinishedBattle : the battle of room " + last->roomName + " is over");
    }
    // Reached by a failed rejoin and by a room without a live battle. In the second case the
    // client is still in that room, which is why it has to disconnect.
    if (!joined) {
        ClearLastRoom();
        RelayClient::Disconnect();
    }
    co_return joined;
}

} // namespace Zarn
