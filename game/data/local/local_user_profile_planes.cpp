// The plane choices and per-player JSON records of LocalUserProfile.
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/local/local_user_profile.h"

#include <array>
#include <utility>

namespace Zarn {
namespace {

constexpr std::string_view kChampionsLeagueKey = "ChoosePlaneChampionsLeague";
constexpr std::string_view kCurrentPlanePrefix = "CurrentPlane_";
constexpr std::string_view kGroupKey = "Group";

struct ModeKey {
    std::string_view mode;
    /// The shared prefix of the choice key; "Group" is taken whole, without a category.
    std::string_view prefix;
};

// The four 2v2 modes share the CPA_ entries and the three relay modes share one Group entry, so a
// choice made in one of them also shows in its siblings.
constexpr std::array<ModeKey, 10> kModeKeys{{
    {"S_2v2", "CPA_"},
    {"A_2v2", "CPA_"},
    {"B_2v2", "CPA_"},
    {"C_2v2", "CPA_"},
    {"ColSato", "ColSato_"},
    {"LtGenVictor", "LtGenVictor_"},
    {"Territory", "Territory_"},
    {"RELAY_VER_1V1", kGroupKey},
    {"RELAY_VER_2V2", kGroupKey},
    {"RELAY_VER_4V4", kGroupKey},
}};

engine::Value ListOf(const auto& items) {
    auto list = std::make_shared<engine::ValueList>();
    for (const auto& item : items)
        list->Add(item);
    return engine::Value(list);
}

} // namespace

// Only a null mode gives no key. Mode "S_2v2" with category "B" gives "CPA_B", "RELAY_VER_1V1"
// gives "Group" for any category, and an unlisted mode such as "ColSato_B" comes back unchanged.
// Several getters below rely on that last case to pass in finished keys.
std::optional<std::string> LocalUserProfile::ChooseModeToKey(const std::optional<std::string>& mode,
                                                             std::string_view category) {
    if (!mode)
        return std::nullopt;
    for (const ModeKey& entry : kModeKeys) {
        if (entry.mode != *mode)
            continue;
        if (entry.prefix == kGroupKey)
            return std::string(kGroupKey);
        return std::string(entry.prefix) + std::string(category);
    }
    return *mode;
}

std::string LocalUserProfile::ChampionsLeagueKey(std::int32_t gameMode) {
    return std::string(kChampionsLeagueKey) + std::to_string(gameMode);
}

std::string LocalUserProfile::GetChoosePlane(const std::string& mode, std::string_view category,
                                             bool checkUsable) const {
    const auto key = ChooseModeToKey(mode, category);
    // The key can be dereferenced unchecked because mode is a plain string here, and only a null
    // mode leaves the key empty.
    const auto found = _choosePlaneDic.find(*key);
    if (found == _choosePlaneDic.end())
        return {};
    // An unusable plane reads as no choice, but its entry stays in the map and is returned again
    // once IsUsablePlane accepts it.
    if (checkUsable && !IsUsablePlane(found->second))
        return {};
    return found->second;
}

void LocalUserProfile::SetChoosePlane(const std::string& mode, std::string_view category,
                                      const std::string& planeCode) {
    const auto key = ChooseModeToKey(mode, category);
    if (planeCode.empty())
        _choosePlaneDic.erase(*key);
    else
        _choosePlaneDic[*key] = planeCode;
    SaveChoosePlane();
}

// The finished key, such as "ColSato_C", is the one SetChoosePlane writes for mode "ColSato" and
// category "C", so both meet at the same entry. With the usability check off, the stored code
// comes back as it is.
std::string LocalUserProfile::GetChoosePlane_ColSato(std::string_view category) const {
    return GetChoosePlane("ColSato_" + std::string(category), category, false);
}
std::string LocalUserProfile::GetChoosePlane_LtGenVictor(std::string_view category) const {
    return GetChoosePlane("LtGenVictor_" + std::string(category), category, false);
}
std::string LocalUserProfile::GetChoosePlane_CommonPayActivity(std::string_view category) const {
    return GetChoosePlane("CPA_" + std::string(category), category, false);
}
// Unlike the three getters above, this one hides a plane that IsUsablePlane rejects.
std::string LocalUserProfile::GetChoosePlane_Territory(std::string_view category) const {
    return GetChoosePlane("Territory_" + std::string(category), category, true);
}
std::string LocalUserProfile::GetChoosePlane_Group(const std::string& gameModeName) const {
    return GetChoosePlane(gameModeName, {}, true);
}

std::string LocalUserProfile::GetChoosePlane_ChampionsLeague(std::int32_t gameMode, bool checkUsable) const {
    return GetChoosePlane(ChampionsLeagueKey(gameMode), {}, checkUsable);
}

void LocalUserProfile::SetChoosePlane_ChampionsLeague(std::int32_t gameMode, const std::string& planeCode) {
    // Writing the key directly matches the getter, because ChooseModeToKey passes
    // "ChoosePlaneChampionsLeague3" and its like through unchanged. An empty code is kept as an
    // entry here and reads back as empty text.
    _choosePlaneDic[ChampionsLeagueKey(gameMode)] = planeCode;
    SaveChoosePlane();
}

void LocalUserProfile::ClearChoosePlane() {
    // This drops the Champions League choices too, since they sit in the same map. Saving at once
    // replaces the stored record with an empty object.
    _choosePlaneDic.clear();
    SaveChoosePlane();
}

void LocalUserProfile::SaveChoosePlane() {
    // The whole map is rewritten as one JSON object, so whatever the map lacks is gone from the
    // record too. The text goes to the preference store; flushing is left to Save.
    SaveDic(Key_ChoosePlane, _choosePlaneDic);
}

std::string LocalUserProfile::GetCurrentPlane(std::string_view category) const {
    return Text(std::string(kCurrentPlanePrefix) + std::string(category));
}

void LocalUserProfile::SetCurrentPlane(std::string_view category, std::string value) {
    SetText(std::string(kCurrentPlanePrefix) + std::string(category), std::move(value));
}

void LocalUserProfile::SaveList(std::string_view storeKey, const std::vector<std::string>& list) {
    SetText(storeKey, engine::Json::Write(ListOf(list)));
}

void LocalUserProfile::SaveList(std::string_view storeKey, const std::vector<std::int32_t>& list) {
    SetText(storeKey, engine::Json::Write(ListOf(list)));
}

void LocalUserProfile::SaveDic(std::string_view storeKey, const std::map<std::string, std::string>& dic) {
    auto object = std::make_shared<engine::ValueDict>();
    for (const auto& [key, value] : dic)
        object->Set(key, value);
    SetText(storeKey, engine::Json::Write(engine::Value(object)));
}

void LocalUserProfile::SaveDic(std::string_view storeKey, const std::map<std::string, std::vector<std::string>>& dic) {
    auto object = std::make_shared<engine::ValueDict>();
    for (const auto& [key, values] : dic)
        object->Set(key, ListOf(values));
    SetText(storeKey, engine::Json::Write(engine::Value(object)));
}

std::vector<std::string> LocalUserProfile::LoadStringList(std::string_view storeKey) const {
    std::vector<std::string> list;
    const auto parsed = engine::Json::TryParse(Text(storeKey));
    // Text that does not parse, or that parses to something other than a list, gives an empty
    // result.
    if (const auto stored = parsed ? parsed->AsList() : nullptr) {
        for (const engine::Value& item : *stored)
            list.push_back(item.ToString());
    }
    return list;
}

std::vector<std::int32_t> LocalUserProfile::LoadIntList(std::string_view storeKey) const {
    std::vector<std::int32_t> list;
    const auto parsed = engine::Json::TryParse(Text(storeKey));
    const auto stored = parsed ? parsed->AsList() : nullptr;
    if (stored == nullptr)
        return list;
    for (const engine::Value& item : *stored) {
        const auto number = item.TryToInt32();
        // If the third of four items does not convert, the result holds the first two and the
        // fourth is not tried.
        if (!number)
            break; // what converted so far stays
        list.push_back(*number);
    }
    return list;
}

void LocalUserProfile::LoadDic(std::string_view storeKey, std::map<std::string, std::string>& dic) const {
    const auto parsed = engine::Json::TryParse(Text(storeKey));
    if (const auto stored = parsed ? parsed->AsDict() : nullptr) {
        // The caller's map is not cleared first: a stored key overwrites the same key, and other
        // entries stay.
        for (const auto& [key, value] : *stored)
            dic[key] = value.ToString();
    }
}

std::int32_t LocalUserProfile::LoadDic(std::string_view storeKey,
                                       std::map<std::string, std::vector<std::string>>& dic) const {
    const auto parsed = engine::Json::TryParse(Text(storeKey));
    const auto stored = parsed ? parsed->AsDict() : nullptr;
    std::int32_t added = 0;
    if (stored == nullptr)
        return added;
    for (const auto& [key, value] : *stored) {
        // Checking before dic[key] keeps a value that is not a list from leaving an empty entry
        // behind. It also ends the read: if the second of three values is no list, the result is 1
        // and the third is skipped.
        const auto items = value.AsList();
        if (items == nullptr)
            break;
        // Stored items are appended to those the caller already had under this key.
        auto& list = dic[key];
        for (const engine::Value& item : *items)
            list.push_back(item.ToString());
        ++added;
    }
    return added;
}

void LocalUserProfile::DeleteCache(std::string_view storeKey) {
    // Only the stored record goes. Choices held in memory stay, so the next SaveChoosePlane would
    // write a deleted ChoosePlane record again.
    _prefs.DeleteKey(storeKey);
}

bool LocalUserProfile::HasSaveKey(std::string_view storeKey) const {
    return _prefs.HasKey(storeKey);
}

} // namespace Zarn
