#include "game/battle/net/room_helper.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/device/preferences.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/scene.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_params.h"
#include "game/core/time/time_manager.h"
#include "game/net/account/identifys.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace Zarn {

using engine::Preferences;
using engine::RelayClient;

namespace {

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

std::int64_t ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

double ServerSeconds() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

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
    for (const char c : roomData)
        bytes->Add(engine::Value(static_cast<std::uint8_t>(c)));
    options.CustomRoomProperties.Set("RoomData", engine::Value(bytes));
    options.CustomRoomProperties.Set("Encrypt", engine::Value(static_cast<std::int32_t>(encrypt ? 1 : 0)));
    for (const auto& entry : options.CustomRoomProperties)
        options.CustomRoomPropertiesForLobby.push_back(entry.key);
    SetCurrentScene();
    co_return co_await RoomClient::ConnectToRoomAndJoinOrCreateRoomAsync(std::move(server), Port, std::move(roomName),
                                                                         std::move(options));
}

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

engine::Task<bool> RoomHelper::JoinUnfinishedBattle() {
    const std::optional<LastRoom> last = HasUnfinishedBattle();
    if (!last)
        co_return false;
    SetCurrentScene();
    const bool joined = co_await RoomClient::ConnectToRoomAndRejoinRoomAsync(last->server, Port, last->roomName, false);
    if (!joined) {
        ClearLastRoom();
        RelayClient::Disconnect();
    }
    co_return joined;
}

} // namespace Zarn
