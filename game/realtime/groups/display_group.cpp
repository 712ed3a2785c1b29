/*
 * Turns a lobby entry's dictionary into typed fields and answers questions about its creator from
 * the nested declarInfo map. FromDictionary builds an empty object and hands the work to
 * UpdateFrom, which later updates also use. The creator getters keep nothing of their own: they
 * read DeclarInfo through GroupExtensions, so they follow the map set by the last update.
 */
#include "game/realtime/groups/display_group.h"

#include "game/battle/net/cloud_msg_key.h"
#include "game/realtime/groups/group_extensions.h"

namespace Zarn::Realtime {

namespace {

// Gives the fallback for a key that is absent, null or of another type, so a malformed field does
// not stop the rest from being read.
template <typename T>
T Read(const engine::ValueDict& map, const char* key, T fallback) {
    const engine::Value* value = map.Find(key);
    if (value == nullptr || value->IsNone())
        return fallback;
    if constexpr (std::is_same_v<T, bool>)
        return value->Is<bool>() ? value->Get<bool>() : fallback;
    else if constexpr (std::is_same_v<T, std::string>)
        return value->Is<std::string>() ? value->Get<std::string>() : fallback;
    else
        return value->IsNumber() ? static_cast<T>(value->ToInt64()) : fallback;
}

} // namespace

std::unique_ptr<DisplayGroup> DisplayGroup::FromDictionary(const std::shared_ptr<engine::ValueDict>& map) {
    auto group = std::make_unique<DisplayGroup>();
    group->UpdateFrom(map);
    return group;
}

void DisplayGroup::UpdateFrom(const std::shared_ptr<engine::ValueDict>& map) {
    if (!map)
        return;
    RawDict = map;
    // Only the id falls back to its present value. The other fields go back to fixed defaults, so
    // an update is a full replacement: without "playerCount" the count becomes 0, not the old
    // number.
    Id = Read<std::string>(*map, "id", Id);
    GameMode = Read<std::int32_t>(*map, "gameMode", 0);
    ActMode = Read<std::int32_t>(*map, "actMode", 0);
    Stage = Read<std::int32_t>(*map, "stage", -1);
    IsFriendlyBattle = Read<bool>(*map, "friendlyBattle", false);
    PlayerCount = Read<std::int32_t>(*map, "playerCount", 0);
    MaxPlayerCount = Read<std::int32_t>(*map, "maxPlayerCount", 0);
    const engine::Value* info = map->Find("declarInfo");
    // An update without the map drops the old one; the getters then give false, 0 or no text.
    DeclarInfo = info != nullptr ? info->AsDict() : nullptr;
}

// No text means the key is absent; a key that holds something other than a string gives an empty
// string instead.
std::optional<std::string> DisplayGroup::Text(std::uint8_t key) const {
    if (!DeclarInfo || GroupExtensions::Find(*DeclarInfo, key) == nullptr)
        return std::nullopt;
    return GroupExtensions::Get(*DeclarInfo, key, std::string());
}

bool DisplayGroup::IsVip() const {
    return DeclarInfo && GroupExtensions::Get(*DeclarInfo, CloudMsgKey::IsVip, false);
}

bool DisplayGroup::HasPrivilege() const {
    return DeclarInfo && GroupExtensions::Get(*DeclarInfo, CloudMsgKey::HasSeasonManualPrivilege, false);
}

std::int64_t DisplayGroup::CreateAt() const {
    // The type of the default picks the 64-bit overload, which gives 0 for a value stored as a
    // 32-bit integer.
    return DeclarInfo ? GroupExtensions::Get(*DeclarInfo, CloudMsgKey::SendToChannelTime, std::int64_t{0}) : 0;
}

std::int32_t DisplayGroup::Creator() const {
    return DeclarInfo ? GroupExtensions::Get(*DeclarInfo, CloudMsgKey::PlayerId, std::int32_t{0}) : 0;
}

std::optional<std::string> DisplayGroup::CreatorTeamName() const {
    return Text(CloudMsgKey::TeamName);
}

std::int32_t DisplayGroup::CreateTitle() const {
    return DeclarInfo ? GroupExtensions::Get(*DeclarInfo, CloudMsgKey::CreateTitle, std::int32_t{0}) : 0;
}

std::optional<std::string> DisplayGroup::CreatorName() const {
    return Text(CloudMsgKey::NickName);
}

std::optional<std::string> DisplayGroup::CreatorAvatar() const {
    return Text(CloudMsgKey::UserAvatar);
}

std::optional<std::string> DisplayGroup::CreatorTeamAvatar() const {
    return Text(CloudMsgKey::TeamAvatar);
}

std::int32_t DisplayGroup::CreatorTeamId() const {
    return DeclarInfo ? GroupExtensions::Get(*DeclarInfo, CloudMsgKey::TeamId, std::int32_t{0}) : 0;
}

} // namespace Zarn::Realtime
