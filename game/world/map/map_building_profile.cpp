/*
 * Holds the campaign map's state: the buildings, the boss levels, the waiting chests and two
 * locally stored lists of position ids. Load rebuilds the building list from the server's record,
 * adds the fixed activity buildings, sorts it and then tells listeners. The queries scan that
 * list, and WinBoss changes it in memory until the next load. The heartbeat calls
 * TryRequestRefresh, whose reply leads back to Load. Chests are received one at a time, guarded by
 * IsReceivingExtraBox, which stays set until the chest page ends or the server refuses.
 */
#include "game/world/map/map_building_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/store/res_helper.h"
#include "game/world/map/map_resource_produce_mgr.h"

#include <algorithm>
#include <exception>

namespace Zarn {

namespace {

// These positions are fixed here and do not depend on the record. Load adds them again each time,
// so one removed with ClearBuildingAtPosition is back after the next load.
constexpr std::pair<MapBuildingType, const char*> kActivityBuildings[] = {
    {MapBuildingType::DrGhost, "v3"},
    {MapBuildingType::ColSato, "v4"},
    {MapBuildingType::LtGenVictor, "v5"},
    {MapBuildingType::CommonPayActivity, "v6"},
    {MapBuildingType::LimitedTimeActivity, "v7"},
};

// A key holding an explicit none counts as absent, so callers have one case to handle. The pointer
// leads into the dictionary, which must outlive its use.
const engine::Value* FindKey(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && !value->IsNone() ? value : nullptr;
}

// "A_B": game mode 300 + A, level B. A malformed code leaves mode and level at 0.
void ParseCommon(MapBuilding_Common& building, const engine::ValueDict& fields) {
    const engine::Value* codeValue = FindKey(fields, "code");
    const std::string code = codeValue != nullptr ? codeValue->ToString() : std::string();
    const std::size_t split = code.find('_');
    try {
        if (split == std::string::npos || code.find('_', split + 1) != std::string::npos)
            throw std::runtime_error("bad building code \"" + code + "\"");
        // Both halves are converted before either field is written, so a failure in the second
        // cannot leave a mode without its level. "1_12" gives mode 301 and level 12; "12" and
        // "1_2_3" are rejected above.
        const std::int32_t mode = engine::Value(code.substr(0, split)).ToInt32();
        const std::int32_t level = engine::Value(code.substr(split + 1)).ToInt32();
        building.GameMode = 300 + mode;
        building.MatchLevel = level;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("地图建筑解析错误: ") + building.PosId + " " + error.what());
    }
}

void ParseBoss(MapBuilding_Boss& boss, const engine::ValueDict& fields, double now) {
    ParseCommon(boss, fields);
    // This try is separate from the one in ParseCommon, so a bad code costs the boss its mode and
    // level but not its state, resource and times. Within it the fields are set in order: a
    // failure keeps those already read and leaves the rest at their defaults.
    try {
        const engine::Value* state = FindKey(fields, "state");
        boss.State = state != nullptr ? state->ToInt32() : MapBuilding_Boss::BOSS_STATE_ACTIVE;
        const engine::Value* res = FindKey(fields, "res");
        boss.ResourceType = ResHelper::UnifyResId(res != nullptr ? res->ToString() : std::string());
        const engine::Value* t1 = FindKey(fields, "t1");
        boss.updateStateTime = t1 != nullptr ? t1->ToDouble() : now;
        const engine::Value* t2 = FindKey(fields, "t2");
        // Without a recorded time, collecting counts from the moment of this load.
        boss.LastCollectTime = t2 != nullptr ? t2->ToDouble() : now;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("地图BOSS解析错误: ") + boss.PosId + " " + error.what());
    }
}

std::vector<std::int32_t> IntList(const engine::ValueDict& dict, std::string_view key) {
    std::vector<std::int32_t> levels;
    const engine::Value* value = FindKey(dict, key);
    if (value == nullptr)
        return levels;
    try {
        const auto list = value->AsList();
        if (list == nullptr)
            return levels;
        for (const engine::Value& level : *list)
            levels.push_back(level.ToInt32());
    } catch (const std::exception&) {
        // The list is all or nothing: one entry that fails to convert empties it, so callers never
        // see part of a list.
        levels.clear();
    }
    return levels;
}

bool Contains(const std::vector<std::string>& list, std::string_view posId) {
    return std::find(list.begin(), list.end(), posId) != list.end();
}

} // namespace

// Server time in seconds, or 0 while no TimeManager exists.
double MapBuildingProfile::Now() {
    const TimeManager* clock = TimeManager::Exist() ? TimeManager::Inst() : nullptr;
    return clock != nullptr ? clock->ServerTime() : 0.0;
}

void MapBuildingProfile::Load(const std::optional<std::string>& jsonContent) {
    _buildingList.clear();
    // Read once, so every time missing from this record defaults to the same moment.
    const double now = Now();
    // Stands when the record has no "refreshTime": the refresh interval then runs from this load.
    _lastRefreshTime = now;
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object != nullptr) {
        if (const engine::Value* refresh = FindKey(*object, "refreshTime"))
            _lastRefreshTime = refresh->ToDouble();
        if (const engine::Value* pos = FindKey(*object, "pos"))
            LoadBuildings(*pos, now);
        _openedBossList = IntList(*object, "boss");
        _killedBossList = IntList(*object, "killedBoss");
        const engine::Value* boxes = FindKey(*object, "box");
        // Called even when "box" is missing, because LoadExtraBoxes clears the old chests before
        // it looks at its argument.
        LoadExtraBoxes(boxes != nullptr ? *boxes : engine::Value());
    }
    for (const auto& [type, posId] : kActivityBuildings)
        _buildingList.push_back(std::make_shared<MapBuilding>(type, posId));
    // The two local lists come from the player's preferences and not from the record, so they are
    // read even when the record is missing or is no object.
    ReadLocalList(KEY_attackedBuilding, _attackedBuildingList);
    ReadLocalList(KEY_showedNewAppearBuilding, showedNewAppearBuildingList);
    // Shorter ids come first and equal lengths compare as text, which puts "v9" before "v10";
    // plain text order would reverse them. GetTutorialGuideBuilding depends on this order for its
    // choice.
    std::sort(_buildingList.begin(), _buildingList.end(), [](const MapBuildingPtr& a, const MapBuildingPtr& b) {
        if (a->PosId.size() != b->PosId.size())
            return a->PosId.size() < b->PosId.size();
        return a->PosId < b->PosId;
    });
    // Sent last, so that listeners find the list complete and sorted.
    Messenger<>::Broadcast(kLoadMapRecord);
}

void MapBuildingProfile::LoadBuildings(const engine::Value& pos, double now) {
    const auto entries = pos.AsDict();
    if (entries == nullptr)
        return;
    for (const auto& [posId, value] : *entries) {
        const auto fields = value.AsDict();
        if (fields == nullptr)
            continue;
        const engine::Value* bt = FindKey(*fields, "bt");
        const std::int32_t type = bt != nullptr ? bt->ToInt32() : 0;
        // The type tag and the class of the object are paired here. Other methods test
        // BuildingType and then use static_cast to MapBuilding_Boss or MapBuilding_Common without
        // a further check, so a Boss or Normal tag must not go on a plain MapBuilding.
        if (type == static_cast<std::int32_t>(MapBuildingType::Boss)) {
            auto boss = std::make_shared<MapBuilding_Boss>(MapBuildingType::Boss, posId);
            ParseBoss(*boss, *fields, now);
            _buildingList.push_back(boss);
        } else if (type == static_cast<std::int32_t>(MapBuildingType::Normal)) {
            auto mission = std::make_shared<MapBuilding_Common>(MapBuildingType::Normal, posId);
            ParseCommon(*mission, *fields);
            _buildingList.push_back(mission);
        }
        // Activity buildings come from the fixed list; anything else names no building.
    }
}

void MapBuildingProfile::LoadExtraBoxes(const engine::Value& boxes) {
    _extraBoxDic.clear();
    const auto entries = boxes.AsDict();
    if (entries == nullptr)
        return;
    for (const auto& [posId, value] : *entries) {
        const auto fields = value.AsDict();
        if (fields == nullptr)
            continue;
        const engine::Value* box = FindKey(*fields, "box");
        const std::int32_t boxId = box != nullptr ? box->ToInt32() : 0;
        // Entries with nothing to receive are not stored; a BoxId of 0 in the dictionary therefore
        // normally marks a chest whose receipt has begun.
        if (boxId < 1)
            continue;
        const engine::Value* league = FindKey(*fields, "lg");
        _extraBoxDic[posId] = MapGainExtraBox{boxId, league != nullptr ? league->ToInt32() : 0};
    }
}

// Empty or unparsable text leaves the list as it was. Text that parses replaces it, and becomes an
// empty list unless it is a list made up of strings.
void MapBuildingProfile::ReadLocalList(std::string_view key, std::vector<std::string>& list) {
    const std::string text = ProfileMgr::LocalUserProfile()->Prefs().GetString(key);
    if (text.empty())
        return;
    const std::optional<engine::Value> parsed = engine::Json::TryParse(text);
    if (!parsed) {
        engine::Log::Error("地图本地记录解析错误: " + std::string(key));
        return;
    }
    list.clear();
    const auto items = parsed->AsList();
    if (items == nullptr)
        return;
    for (const engine::Value& item : *items) {
        // One item of another type discards the whole list: ["a1", 5] first adds "a1", then clears
        // it at 5.
        if (item.Type() != engine::ValueType::String) {
            list.clear();
            return;
        }
        list.push_back(item.ToString());
    }
}

// Writes the whole list as a JSON array over the old value, in the form ReadLocalList expects.
void MapBuildingProfile::SaveLocalList(std::string_view key, const std::vector<std::string>& list) {
    auto items = std::make_shared<engine::ValueList>();
    for (const std::string& posId : list)
        items->Add(engine::Value(posId));
    ProfileMgr::LocalUserProfile()->Prefs().SetString(key, engine::Json::Write(engine::Value(items)));
}

// Returns the shared object itself and not a copy, so a change made through it shows in the list;
// WinBoss relies on this. Null when nothing stands at the position.
MapBuildingPtr MapBuildingProfile::GetMapBuilding(std::string_view posId) const {
    for (const auto& building : _buildingList) {
        if (building->PosId == posId)
            return building;
    }
    return nullptr;
}

// Changes only the list in memory; the next Load brings back whatever the record still holds
// there.
void MapBuildingProfile::ClearBuildingAtPosition(std::string_view posId) {
    std::erase_if(_buildingList, [posId](const MapBuildingPtr& building) { return building->PosId == posId; });
}

// The first mission of mode 301 wins; failing that, the first mission of any mode in list order,
// and null when the map has no mission. Bosses are passed over although they also carry a mode.
std::shared_ptr<MapBuilding_Common> MapBuildingProfile::GetTutorialGuideBuilding() const {
    std::shared_ptr<MapBuilding_Common> first;
    for (const auto& building : _buildingList) {
        if (building->BuildingType != MapBuildingType::Normal)
            continue;
        auto mission = std::static_pointer_cast<MapBuilding_Common>(building);
        if (mission->GameMode == 301)
            return mission;
        if (first == nullptr)
            first = mission;
    }
    return first;
}

bool MapBuildingProfile::IsKilledBoss(std::int32_t bossLevel) const {
    if (std::find(_killedBossList.begin(), _killedBossList.end(), bossLevel) != _killedBossList.end())
        return true;
    // A boss captured through WinBoss is not added to the killed list, so the buildings are
    // searched too. This makes a fresh victory count before the next record arrives.
    for (const auto& building : _buildingList) {
        if (building->BuildingType != MapBuildingType::Boss)
            continue;
        const auto& boss = static_cast<const MapBuilding_Boss&>(*building);
        if (boss.IsCaptured() && boss.MatchLevel == bossLevel)
            return true;
    }
    return false;
}

// Looks at captured bosses only; an active boss's resource type does not count.
bool MapBuildingProfile::AnyCaptured(std::int32_t costCategory) const {
    for (const auto& building : _buildingList) {
        if (building->BuildingType != MapBuildingType::Boss)
            continue;
        const auto& boss = static_cast<const MapBuilding_Boss&>(*building);
        if (boss.IsCaptured() &&
            static_cast<std::int32_t>(ResHelper::GetCostCategory(boss.ResourceType)) == costCategory)
            return true;
    }
    return false;
}

bool MapBuildingProfile::IsCapturedPMResourceBase() const {
    return AnyCaptured(6);
}

bool MapBuildingProfile::IsAttackedBuilding(std::string_view posId) const {
    return Contains(_attackedBuildingList, posId);
}

// A position is stored once, and the preferences are written only when the list really changes.
void MapBuildingProfile::FlagAttackedBuilding(std::string_view posId) {
    if (Contains(_attackedBuildingList, posId))
        return;
    _attackedBuildingList.emplace_back(posId);
    SaveAttackedBuilding();
}

void MapBuildingProfile::RemoveAttackedBuilding(std::string_view posId) {
    if (std::erase(_attackedBuildingList, std::string(posId)) > 0)
        SaveAttackedBuilding();
}

void MapBuildingProfile::SaveAttackedBuilding() const {
    SaveLocalList(KEY_attackedBuilding, _attackedBuildingList);
}

// Counts missions and uncaptured bosses that are not flagged as attacked. With one fresh mission,
// one attacked mission, one captured boss and one fresh boss the result is 2. Activity buildings
// are never counted.
std::int32_t MapBuildingProfile::GetNotAttackedBuildingNum() const {
    std::int32_t count = 0;
    for (const auto& building : _buildingList) {
        const bool attackable = building->BuildingType == MapBuildingType::Normal ||
                                (building->BuildingType == MapBuildingType::Boss &&
                                 !static_cast<const MapBuilding_Boss&>(*building).IsCaptured());
        if (attackable && !IsAttackedBuilding(building->PosId))
            ++count;
    }
    return count;
}

// New means not yet in the list of shown positions, so an id becomes new again once
// RemoveShowedNewAppearBuilding takes it out.
bool MapBuildingProfile::IsNewAppearBuilding(std::string_view posId) const {
    return !Contains(showedNewAppearBuildingList, posId);
}

void MapBuildingProfile::FlagShowedNewAppearBuilding(std::string_view posId) {
    if (Contains(showedNewAppearBuildingList, posId))
        return;
    showedNewAppearBuildingList.emplace_back(posId);
    SaveShowedNewAppearBuilding();
}

void MapBuildingProfile::RemoveShowedNewAppearBuilding(std::string_view posId) {
    if (std::erase(showedNewAppearBuildingList, std::string(posId)) > 0)
        SaveShowedNewAppearBuilding();
}

void MapBuildingProfile::SaveShowedNewAppearBuilding() const {
    SaveLocalList(KEY_showedNewAppearBuilding, showedNewAppearBuildingList);
}

// The comparison is strict: with an interval of 600 and a last refresh at 1000, 1600 is not yet
// due but 1601 is.
bool MapBuildingProfile::RefreshDue(double now) const {
    return now - _lastRefreshTime > CfgDataCollection::GetAppCfgData()->RefreshMapInterval();
}

void MapBuildingProfile::TryRequestRefresh() {
    const double now = Now();
    if (!RefreshDue(now))
        return;
    // Stamped before the request goes out, so that repeated heartbeat calls do not send another
    // while the reply is pending. A request that fails is likewise not repeated until the interval
    // has passed again.
    _lastRefreshTime = now;
    // Not blocking: the reply's "MapStatus" reloads the profile.
    Client::Request("MapLogic:RefreshMap");
}

// Marks the boss as captured at once, without waiting for a new record, and returns the resource
// the base will produce. The result is empty, and nothing changes, when the position holds no
// boss.
std::string MapBuildingProfile::WinBoss(std::string_view posId, std::int32_t level) {
    const MapBuildingPtr building = GetMapBuilding(posId);
    if (building == nullptr || building->BuildingType != MapBuildingType::Boss)
        return {};
    auto& boss = static_cast<MapBuilding_Boss&>(*building);
    boss.SetCaptured(true);
    // Both times start at the capture, so the base has nothing from before it to collect.
    boss.updateStateTime = boss.LastCollectTime = Now();
    // The row is chosen by the level passed in, not by the boss's own MatchLevel; a level without
    // a row produces gold.
    const Map_ResourcesProduceData* row = CfgDataCollection::GetMapResourceProduceMgr()->GetResourcesProduceData(level);
    boss.ResourceType = row != nullptr ? row->GetRandomResources() : "gold";
    return boss.ResourceType;
}

// Starts at most one chest per call and does nothing while another is being received. Entries
// whose BoxId is already 0 are passed over.
void MapBuildingProfile::TryReceiveExtraBox() {
    if (IsReceivingExtraBox)
        return;
    for (const auto& [posId, box] : _extraBoxDic) {
        if (box.BoxId > 0) {
            ReceiveExtraBox(posId);
            return;
        }
    }
}

void MapBuildingProfile::ReceiveExtraBox(const std::string& posId) {
    const auto found = _extraBoxDic.find(posId);
    if (IsReceivingExtraBox || found == _extraBoxDic.end())
        return;
    IsReceivingExtraBox = true;
    const std::int32_t boxId = found->second.BoxId;
    // The id is copied first and then zeroed, so that this chest is not offered again once the
    // flag is released. The entry itself stays, which keeps TryReceiveExtraBox's reference to its
    // key valid during this call. A refusal does not restore the id; only a new entry for the
    // position does.
    found->second.BoxId = 0;
    // The opening page sends the request and shows what its reply holds; the page's end lets the
    // next chest come.
    const std::weak_ptr<MapBuildingProfile> self = ProfileMgr::Get<MapBuildingProfile>();
    // The callbacks may run after the profile is gone, so they hold a weak pointer and do nothing
    // if it has expired.
    const auto release = [self] {
        if (const auto profile = self.lock())
            profile->IsReceivingExtraBox = false;
    };
    // The callbacks capture posId by value, because the caller's string may be a key of the
    // dictionary, which a reload clears before the request is sent.
    ChestWorkflows::Workflow_OpenChestReward(
        boxId,
        [posId, release] {
            AsyncRPCExtensions::OnRequestCompleted(
                Client::Request("MapLogic:ReceiveMapExtraBox", {engine::Value(posId)}),
                [release](const JsonRPCResult& reply) {
                    // A refused chest has nothing to show: the page closes without a reply.
                    if (reply.Code() != 0)
                        release();
                });
        },
        release);
}

bool MapBuildingProfile::HasReceiveExtraBox(std::string_view posId) const {
    const MapGainExtraBox* box = GetMapGainExtraBox(posId);
    return box != nullptr && box->BoxId > 0;
}

// The pointer leads into the dictionary and must not be kept across a Load, which clears it.
const MapGainExtraBox* MapBuildingProfile::GetMapGainExtraBox(std::string_view posId) const {
    const auto found = _extraBoxDic.find(std::string(posId));
    return found != _extraBoxDic.end() ? &found->second : nullptr;
}

// Replaces any chest already at the position. The entry lives in memory only, and the next
// LoadExtraBoxes drops it unless the record holds one there too.
void MapBuildingProfile::Temporary_GenerateBossBox(const std::string& posId, std::int32_t boxId,
                                                   std::int32_t boxLeagueLevel) {
    _extraBoxDic[posId] = MapGainExtraBox{boxId, boxLeagueLevel};
}

} // namespace Zarn
