/*
 * Turns loosely typed dictionaries into typed items for display and logs, and writes them back as
 * JSON under the same keys. Load replaces the whole list, Sort reorders it in place for one
 * player, and ToJson writes it in whatever order it then has. Load does not sort, so a caller that
 * needs the display order has to call Sort after it. Remaining time is not stored: it is worked
 * out from the server clock on each call, so two calls on an unchanged item can differ.
 */
#include "game/planes/characters/battle/plane_char_property.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

// Without a time manager the clock reads 0, which makes LeftTime return the raw EndTime.
std::int32_t NowSeconds() {
    return TimeManager::Exist() ? static_cast<std::int32_t>(TimeManager::Inst()->ServerTimestamp()) : 0;
}

// A missing key and a value that does not convert to a bool both read as false.
bool ReadBool(const engine::ValueDict& dic, std::string_view key) {
    const engine::Value* value = dic.Find(key);
    return value != nullptr && value->TryToBool().value_or(false);
}

// Rounds to three decimals of a percent and drops the sign: 0.12345 becomes 12345, then 12.345,
// and prints "12.345%"; -0.12345 prints the same text.
std::string Percent(float value) {
    if (value > 100.0f)
        return fmt::format("{}%", std::fabs(value) * 100.0f);
    return fmt::format("{}%", std::fabs(std::round(value * 100000.0f) / 1000.0f));
}

} // namespace

// Not clamped, so it turns negative once the end has passed. IgnoreTime is not consulted here; a
// caller has to check it separately.
std::int32_t PlaneCharPropertyItem::LeftTime() const {
    return EndTime - NowSeconds();
}

// With TotalTime 10 and 4 seconds left this gives 1 - 0.4 = 0.6. The result is not clamped: it
// exceeds 1 after the end and is negative while more than TotalTime remains. TotalTime must not be
// 0.
float PlaneCharPropertyItem::GetLeftTimeProgress() const {
    return 1.0f - static_cast<float>(LeftTime()) / static_cast<float>(TotalTime);
}

std::string PlaneCharPropertyItem::GetValue01Value2UI() const {
    return Percent(Char01Addition);
}

// An addition above 100 is printed as a plain number without a percent sign; exactly 100 still
// takes the percent path.
std::string PlaneCharPropertyItem::GetValue02Value2UI() const {
    if (Char02Addition > 100.0f)
        return fmt::format("{}", Char02Addition);
    return Percent(Char02Addition);
}

std::string PlaneCharPropertyItem::ToString() const {
    return fmt::format("CharTypeId : {0} , CharAddition : {1} , LeftTime : {2} , IgnoreTime : {3} , PlaneHashCode : "
                       "{4} , MeetCnt : {5} , Active : {6} , Disable : {7}",
                       CharFullTypeId, Char01Addition, LeftTime(), IgnoreTime, PlaneHashCode, MeetCnt, Active,
                       Disabled);
}

// The old items go first, so an empty list leaves none.
void PlaneCharProperty::Load(const std::vector<engine::Value>& list) {
    ActivatePlaneChars.clear();
    const auto table = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>();
    for (const engine::Value& element : list) {
        // Elements that are not dictionaries are skipped, so there can be fewer items than list
        // elements.
        const auto dic = element.AsDict();
        if (!dic)
            continue;
        PlaneCharPropertyItem item;
        item.CharFullTypeId = DataUtil::TryGetString(*dic, "id");
        item.Char01Addition = DataUtil::TryGetFloat(*dic, "add");
        item.Char02Addition = DataUtil::TryGetFloat(*dic, "add2");
        // An id that the client's table lacks keeps the default length, so its mask stays sane.
        if (const auto row = table ? table->GetPlaneCharacterByFullTypeId(item.CharFullTypeId) : nullptr)
            item.TotalTime = row->Time;
        // An absolute time in server seconds, since LeftTime subtracts the current server time
        // from it.
        item.EndTime = DataUtil::TryGetInt(*dic, "et");
        item.IgnoreTime = ReadBool(*dic, "it");
        // Narrowed to eight bits, so only 0 to 255 survive unchanged; 300 would become 44.
        item.PlaneHashCode = static_cast<std::uint8_t>(DataUtil::TryGetInt(*dic, "phc"));
        item.MeetCnt = DataUtil::TryGetInt(*dic, "mcnt");
        item.Active = ReadBool(*dic, "at");
        item.Disabled = ReadBool(*dic, "dis");
        ActivatePlaneChars.push_back(std::move(item));
    }
}

// Keys are pairs compared left to right: the group first, then the slot or the hash code. For
// player hash 7, own items in slots 2 and 0 and others with hashes 9 and 3 end up as (0,0), (0,2),
// (1,3), (1,9).
void PlaneCharProperty::Sort(const std::string& planeCode, std::uint8_t playerHashCode) {
    const auto profile = ProfileMgr::PlaneCharacterProfile();
    const auto key = [&](const PlaneCharPropertyItem& item) {
        // Without a profile the player's own items all share the key (0,0); they still come before
        // the others.
        if (item.PlaneHashCode == playerHashCode)
            return std::pair{0, profile ? profile->GetSloatIdByFullTypeId(planeCode, item.CharFullTypeId) : 0};
        return std::pair{1, static_cast<std::int32_t>(item.PlaneHashCode)};
    };
    // The sort is not stable, so items with equal keys, such as two from the same other plane, may
    // come out in either order. Keys are computed anew for each comparison, including the slot
    // lookup.
    std::sort(ActivatePlaneChars.begin(), ActivatePlaneChars.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

// Writes the keys that Load reads, so a key changed in one has to change in the other. TotalTime
// is left out because Load takes it from the character table.
std::string PlaneCharProperty::ToJson() const {
    engine::Value list = engine::Value::NewList();
    for (const PlaneCharPropertyItem& item : ActivatePlaneChars) {
        engine::Value entry = engine::Value::NewDict();
        auto dic = entry.AsDict();
        dic->Set("id", item.CharFullTypeId);
        dic->Set("add", item.Char01Addition);
        dic->Set("add2", item.Char02Addition);
        dic->Set("et", item.EndTime);
        dic->Set("it", item.IgnoreTime);
        dic->Set("phc", static_cast<std::int32_t>(item.PlaneHashCode));
        dic->Set("mcnt", item.MeetCnt);
        dic->Set("at", item.Active);
        dic->Set("dis", item.Disabled);
        list.AsList()->Add(std::move(entry));
    }
    return engine::Json::Write(list);
}

} // namespace Zarn
