/*
 * Keeps the player's owned avatars as parsed from the server's text, and works out from them what
 * is owned, what still runs and what is new. Load sorts the elements into a list of permanent ids
 * and a map from id to expiry; the ownership and time queries read these two. The new-avatar count
 * goes back to the raw texts instead, comparing the server's with the copy the player last saw.
 * Requests to buy, wear or refresh go to the server and change nothing here: the two containers
 * are filled in Load alone.
 */
#include "game/social/profile/avatar_profile.h"

#include "engine/base/date_time.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/social/profile/avatar_cfg_data.h"

#include <algorithm>
#include <optional>

namespace Zarn {
namespace {

/// Avatars that were free before version 160 and stay with the accounts of that time.
constexpr std::int32_t kFirstLegacyFree = 8;
constexpr std::int32_t kLastLegacyFree = 45;

// Falls back to the device's UTC clock while there is no time manager, so expiry checks work then
// too, though they follow the device's time.
double ServerNow() {
    const TimeManager* clock = TimeManager::Exist() ? TimeManager::Inst() : nullptr;
    return clock != nullptr ? clock->ServerTimestamp() : engine::DateTime::UtcNow().ToUnixSeconds();
}

// One element of the owned text; no expiry means the avatar is kept for good.
struct Element {
    std::string id;
    std::optional<std::int64_t> expiry;
};

/// "id" or "id:expiry"; an expiry that is no integer throws, as it means a broken text.
Element Split(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return {text, std::nullopt};
    const std::string rest = text.substr(colon + 1);
    // Text after a second colon is dropped: "12:1700000000:x" gives id "12" and expiry 1700000000.
    const std::string expiry = rest.substr(0, rest.find(':'));
    const auto value = engine::NumberParse::TryParseInt64(expiry);
    if (!value)
        throw engine::FormatError("expiry \"" + expiry + "\" of avatar " + text.substr(0, colon));
    return {text.substr(0, colon), *value};
}

std::vector<std::string> Texts(const engine::ValueList& list) {
    std::vector<std::string> texts;
    for (const engine::Value& item : list)
        texts.push_back(item.ToString());
    return texts;
}

// No value means there was no readable list, which differs from a list without items;
// GetNewAvatarCnt treats the two differently for time-limited avatars.
std::optional<std::vector<std::string>> ParseList(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    const auto parsed = engine::Json::TryParse(text);
    const auto list = parsed ? parsed->AsList() : nullptr;
    if (list == nullptr)
        return std::nullopt;
    return Texts(*list);
}

bool IsEarned(AvatarType type) {
    return type == AvatarType::SeasonManual || type == AvatarType::Activity;
}

} // namespace

void AvatarProfile::Load(const std::optional<std::string>& jsonContent) {
    // Both are emptied before parsing, so a missing or malformed list leaves the player with no
    // listed avatars. The raw text is kept in _data even then.
    _permanentAvatarList.clear();
    _timeLimitedAvatarDic.clear();
    _data = jsonContent.value_or("");
    const auto parsed = engine::Json::TryParse(_data);
    const auto list = parsed ? parsed->AsList() : nullptr;
    if (list == nullptr)
        return;
    // The try block encloses the whole loop: a broken expiry ends the reading, the elements before
    // it stay and those after it are not loaded.
    try {
        for (const engine::Value& item : *list) {
            const Element element = Split(item.ToString());
            // For a repeated id the last expiry wins, while a repeated permanent id is stored
            // once.
            if (element.expiry)
                _timeLimitedAvatarDic[element.id] = *element.expiry;
            else if (std::find(_permanentAvatarList.begin(), _permanentAvatarList.end(), element.id) ==
                     _permanentAvatarList.end())
                _permanentAvatarList.push_back(element.id);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("头像存档解析错误: ") + error.what());
    }
}

bool AvatarProfile::IsOwn(const std::string& id) const {
    // The table decides first: an id it does not know is not owned, even if the server lists it. A
    // time-limited avatar is then judged by its expiry alone, before the permanent list is looked
    // at.
    const auto info = CfgDataCollection::Get<AvatarCfgData>()->GetAvatarInfo(id);
    if (!info)
        return false;
    if (info->isTimeLimited)
        return GetRemainSeconds(id) > 0.0;
    if (std::find(_permanentAvatarList.begin(), _permanentAvatarList.end(), id) != _permanentAvatarList.end())
        return true;
    const auto number = engine::NumberParse::TryParseInt32(id);
    // Both ends of the range count. On an old account id 20 is owned whatever its type, while id
    // 46 goes on to the type test below.
    if (number && *number >= kFirstLegacyFree && *number <= kLastLegacyFree &&
        !ProfileMgr::Get<GameEtcProfile>()->IsUserCreateFromVersion160())
        return true;
    return info->type == AvatarType::Free;
}

double AvatarProfile::GetRemainSeconds(const std::string& id) const {
    const auto found = _timeLimitedAvatarDic.find(id);
    // A missing entry gives 0 and an expired one a negative number, so callers test for more than
    // 0 to rule out both.
    return found != _timeLimitedAvatarDic.end() ? static_cast<double>(found->second) - ServerNow() : 0.0;
}

std::int32_t AvatarProfile::GetTimeLimitAvatarCnt() const {
    const double now = ServerNow();
    return static_cast<std::int32_t>(std::count_if(_timeLimitedAvatarDic.begin(), _timeLimitedAvatarDic.end(),
                                                   [now](const auto& entry) { return entry.second >= now; }));
}

std::vector<std::string> AvatarProfile::GetAvatarList() const {
    std::vector<std::string> ids = _permanentAvatarList;
    // Read once, so that all entries are judged at the same moment.
    const double now = ServerNow();
    for (const auto& [id, expiry] : _timeLimitedAvatarDic) {
        if (expiry >= now && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

bool AvatarProfile::TryRefreshAvatar() {
    const std::int32_t count = GetTimeLimitAvatarCnt();
    // A stored count of 2 and a present count of 1 sends a request; an equal or higher count is
    // just stored. The first call cannot send one, as the stored count starts at 0.
    if (count < _timeLimitAvatarCnt)
        AsyncRPCExtensions::OnRequestCompleted(RefreshAvatar(), {});
    _timeLimitAvatarCnt = count;
    return count == 0;
}

AvatarProfile::NewAvatars AvatarProfile::GetNewAvatarCnt() const {
    NewAvatars result;
    const std::string& server = UserProfile::Inst().OwnAvatar();
    const std::string seen = ProfileMgr::LocalUserProfile()->OwnAvatar();
    // The raw texts are compared, so this can be true while the count stays 0, for instance when
    // an avatar was removed or the new text cannot be read.
    result.isChange = server != seen;
    if (!result.isChange)
        return result;
    auto elements = ParseList(server);
    if (!elements)
        return result;
    // Sorting makes firstAvatar independent of the server's order. It is text order, so "101"
    // comes before "98".
    std::sort(elements->begin(), elements->end());
    const auto seenList = ParseList(seen);
    const auto table = CfgDataCollection::Get<AvatarCfgData>();
    const std::string& worn = UserProfile::Inst().UserAvatar();
    const double now = ServerNow();
    for (const std::string& text : *elements) {
        std::optional<Element> element;
        try {
            element = Split(text);
        } catch (const std::exception&) {
            // Here a broken element is passed over and the rest still count, unlike in Load.
            continue;
        }
        const auto info = table->GetAvatarInfo(element->id);
        // Leaves out the worn avatar, ids the table does not know and types that are not earned.
        if (element->id == worn || !info || !IsEarned(info->type))
            continue;
        bool isNew = false;
        if (!element->expiry) {
            // The whole text has to match, so an avatar seen as "105:1700000000" and now listed as
            // "105" is new.
            isNew = !seenList || std::find(seenList->begin(), seenList->end(), text) == seenList->end();
        } else if (!seenList) {
            isNew = now < static_cast<double>(*element->expiry);
        } else {
            // A time-limited avatar is new again when it came back after the seen copy's ran out.
            const std::string prefix = element->id + ":";
            // The colon in the prefix keeps "10" from matching an element such as
            // "105:1700000000".
            const auto before =
                std::find_if(seenList->begin(), seenList->end(),
                             [&prefix](const std::string& seenText) { return seenText.starts_with(prefix); });
            if (before != seenList->end()) {
                std::optional<Element> old;
                try {
                    old = Split(*before);
                } catch (const std::exception&) {
                }
                // With "201:1000" seen and "201:5000" from the server, the avatar is new at time
                // 3000, but not at 900, when the seen copy still runs, nor at 6000, when both have
                // run out. A seen element that cannot be split leaves old empty and the avatar not
                // new.
                isNew = now < static_cast<double>(*element->expiry) && old && old->expiry &&
                        static_cast<double>(*old->expiry) <= now;
            }
        }
        if (!isNew)
            continue;
        // The count is tested before it is raised, so the first new avatar alone sets the id.
        if (result.count++ == 0)
            result.firstAvatar = element->id;
    }
    return result;
}

void AvatarProfile::PurchaseAvatar(const std::string& id) {
    const auto info = CfgDataCollection::Get<AvatarCfgData>()->GetAvatarInfo(id);
    // IsOwn also covers free and legacy avatars, so no request goes out for those.
    if (!info || info->isTimeLimited || IsOwn(id))
        return;
    AsyncRPCExtensions::OnRequestCompleted(Client::BlockedRequest("ProfileLogic:PurchaseAvatar", {engine::Value(id)}),
                                           {});
}

engine::Task<JsonRPCResult> AvatarProfile::RefreshAvatar() {
    return Client::BlockedRequest("ProfileLogic:RefreshAvatar");
}

engine::Task<JsonRPCResult> AvatarProfile::ChangeAvatar(const std::string& id) {
    return Client::BlockedRequest("ProfileLogic:ChangeAvatar", {engine::Value(id)});
}

} // namespace Zarn
