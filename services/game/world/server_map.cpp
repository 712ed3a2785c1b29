/*
 * Keeps a player's campaign map as one JSON text in the profile: the constructor parses it into
 * _status, the methods change that copy in memory, and Save writes it back, so a change that is
 * not followed by Save is lost. Refresh derives the buildings from the position table, the
 * player's level and the recorded wins and captures. WinBattle records a result first and then
 * refreshes, which is how the next battle of a position appears. Collect and TakeExtraBox pay out
 * of what a beaten boss left behind.
 */
#include "services/game/world/server_map.h"

#include "services/game/player_exp.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/world/map/map_building.h"
#include "game/world/map/map_building_cfg_mgr.h"
#include "game/world/map/map_refresh_cfg_data.h"
#include "game/world/map/map_resource_produce_mgr.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zarn::Services {

namespace {

// The stored object holds "pos" (buildings by position id), "done" (wins by position id), "boss"
// and "killedBoss" (lists of boss levels), "box" (waiting chests by position id) and
// "refreshTime".
constexpr const char* kStatusKey = "MapStatus";

// The returned dictionary is the one held inside the parent, so writing through it changes the
// parent without setting it again. A missing entry, or one that is no dictionary, is replaced by a
// new empty one.
std::shared_ptr<engine::ValueDict> DictOf(engine::ValueDict& parent, const char* key) {
    const engine::Value* value = parent.Find(key);
    auto dict = value != nullptr ? value->AsDict() : nullptr;
    if (dict == nullptr) {
        dict = std::make_shared<engine::ValueDict>();
        parent.Set(key, engine::Value(dict));
    }
    return dict;
}

// The fallback covers a missing key, a none value and a value that does not convert to a number.
std::int32_t IntIn(const engine::ValueDict& dict, std::string_view key, std::int32_t fallback = 0) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && !value->IsNone() ? value->TryToInt32().value_or(fallback) : fallback;
}

} // namespace

// The time is read once, so every stamp and production sum of one instance uses the same moment. A
// stored text that is missing or does not parse to an object leaves the status empty, which
// Refresh then treats as a first map.
ServerMap::ServerMap(GameCall& call) : _call(call), _now(static_cast<double>(call.Server().Clock().NowSeconds())) {
    const engine::Value* stored = call.Player().profile.Find(kStatusKey);
    if (stored != nullptr && !stored->IsNone()) {
        const auto parsed = engine::Json::TryParse(stored->ToString());
        if (const auto dict = parsed ? parsed->AsDict() : nullptr)
            _status = *dict;
    }
}

// An entry is a comma-separated text whose second part is the building type and whose parts from
// the third on are the battle codes.
std::vector<ServerMap::Position> ServerMap::Positions() {
    std::vector<Position> positions;
    const auto table = CfgDataCollection::GetMapBuildingCfgMgr();
    const auto text = table->CfgDataContent();
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto entries = parsed ? parsed->AsDict() : nullptr;
    if (entries == nullptr)
        return positions;
    for (const auto& [posId, value] : *entries) {
        const std::vector<std::string> parts = DataUtil::ParseStringList(value.ToString(), ',');
        // This guarantees at least one code per position; Refresh relies on it when it takes
        // codes.front() and codes.size() - 1.
        if (parts.size() < 3)
            continue;
        Position position{posId, engine::Value(parts[1]).TryToInt32().value_or(0), {parts.begin() + 2, parts.end()}};
        positions.push_back(std::move(position));
    }
    return positions;
}

// The number after the first underscore, so "3_12" gives 12; a code without an underscore or
// without a number there gives 0.
std::int32_t ServerMap::LevelOf(const std::string& code) {
    const std::size_t split = code.find('_');
    return split == std::string::npos ? 0 : engine::Value(code.substr(split + 1)).TryToInt32().value_or(0);
}

engine::ValueDict& ServerMap::Buildings() {
    return *DictOf(_status, "pos");
}

// A missing list reads as empty, and an entry that is no number reads as 0.
std::vector<std::int32_t> ServerMap::Levels(const char* key) const {
    std::vector<std::int32_t> levels;
    const engine::Value* value = _status.Find(key);
    if (const auto list = value != nullptr ? value->AsList() : nullptr)
        for (const engine::Value& level : *list)
            levels.push_back(level.TryToInt32().value_or(0));
    return levels;
}

void ServerMap::SetLevels(const char* key, const std::vector<std::int32_t>& levels) {
    auto list = std::make_shared<engine::ValueList>();
    for (const std::int32_t level : levels)
        list->Add(engine::Value(level));
    _status.Set(key, engine::Value(list));
}

// Can run any number of times: wins and captures are read from their own records, never from the
// buildings being rebuilt. Positions that the table does not list keep whatever is stored for
// them.
void ServerMap::Refresh() {
    // Every boss whose player level has been reached stands open.
    const auto unlocks = CfgDataCollection::GetMapRefreshCfgData();
    const std::int32_t playerLevel = PlayerExp::Level(_call.Player());
    std::vector<std::int32_t> opened;
    // Walks up from level 1 instead of asking for the current level alone, because a boss opened
    // at an earlier level must stay in the list.
    for (std::int32_t level = 1; level <= playerLevel; ++level) {
        const std::int32_t boss = unlocks->GetUnlockBossAtPlayerLevel(level);
        if (boss > 0 && std::find(opened.begin(), opened.end(), boss) == opened.end())
            opened.push_back(boss);
    }
    // Must be read before SetLevels overwrites the list, or no boss would ever count as newly
    // opened.
    const std::vector<std::int32_t> openedBefore = Levels("boss");
    // A boss that stands on the account's first map is part of it from the start: the map page
    // introduces only the bosses that a later level opens.
    const bool firstMap = _status.Find("refreshTime") == nullptr;
    SetLevels("boss", opened);
    const std::vector<std::int32_t> killed = Levels("killedBoss");
    auto& buildings = Buildings();
    const auto done = DictOf(_status, "done");
    for (const Position& position : Positions()) {
        auto building = std::make_shared<engine::ValueDict>();
        if (position.buildingType == static_cast<std::int32_t>(MapBuildingType::Normal)) {
            // The win count picks the code, and the last code repeats once all are won: with three
            // codes, 0 wins gives the first, 1 the second, and 2 or more the third. The lower
            // bound keeps a negative count from turning into a huge index.
            const auto won = static_cast<std::size_t>(std::max(0, IntIn(*done, position.posId)));
            building->Set("bt", engine::Value(position.buildingType));
            building->Set("code", engine::Value(position.codes[std::min(won, position.codes.size() - 1)]));
        } else if (position.buildingType == static_cast<std::int32_t>(MapBuildingType::Boss)) {
            const std::int32_t level = LevelOf(position.codes.front());
            // Rebuilding a captured base would set it back to active and drop its resource and
            // collect time.
            if (std::find(killed.begin(), killed.end(), level) != killed.end())
                continue; // the captured base stays as it is
            if (std::find(opened.begin(), opened.end(), level) == opened.end()) {
                buildings.Remove(position.posId);
                continue;
            }
            building->Set("bt", engine::Value(position.buildingType));
            building->Set("code", engine::Value(position.codes.front()));
            building->Set("state", engine::Value(MapBuilding_Boss::BOSS_STATE_ACTIVE));
            // The map page introduces a boss that this refresh has opened.
            if (!firstMap && std::find(openedBefore.begin(), openedBefore.end(), level) == openedBefore.end())
                _call.Reply().Set("NewOpenedBoss", engine::Value(position.posId));
        } else {
            // Other building types are not managed here; what is stored for them stays.
            continue;
        }
        buildings.Set(position.posId, engine::Value(building));
    }
    // Its presence ends the first-map case, so bosses opened from the next refresh on are
    // announced.
    _status.Set("refreshTime", engine::Value(_now));
}

// Compares the battle with the code now standing at the position: mode 301 at level 5 matches only
// "1_5". A position without a building or code holds nothing.
bool ServerMap::Holds(const std::string& posId, std::int32_t gameMode, std::int32_t level) {
    constexpr std::int32_t kCampaignModes = 300;
    const engine::Value* value = Buildings().Find(posId);
    const auto building = value != nullptr ? value->AsDict() : nullptr;
    const engine::Value* code = building != nullptr ? building->Find("code") : nullptr;
    return code != nullptr &&
           code->ToString() == std::to_string(gameMode - kCampaignModes) + "_" + std::to_string(level);
}

// Records a won battle; a position without a building, or a level other than the one standing
// there, changes nothing. The caller has to save.
void ServerMap::WinBattle(const std::string& posId, std::int32_t level) {
    const engine::Value* value = Buildings().Find(posId);
    const auto building = value != nullptr ? value->AsDict() : nullptr;
    if (building == nullptr)
        return;
    const std::string code = building->Find("code") != nullptr ? building->At("code").ToString() : std::string();
    if (LevelOf(code) != level)
        return;
    const std::int32_t type = IntIn(*building, "bt");
    if (type == static_cast<std::int32_t>(MapBuildingType::Normal)) {
        const auto done = DictOf(_status, "done");
        // Only an active boss can be captured, so a repeated win neither restarts production nor
        // leaves another chest.
        done->Set(posId, engine::Value(IntIn(*done, posId) + 1));
    } else if (type == static_cast<std::int32_t>(MapBuildingType::Boss) &&
               IntIn(*building, "state", 1) == MapBuilding_Boss::BOSS_STATE_ACTIVE) {
        const Map_ResourcesProduceData* row =
            CfgDataCollection::GetMapResourceProduceMgr()->GetResourcesProduceData(level);
        building->Set("state", engine::Value(MapBuilding_Boss::BOSS_STATE_CAPTURE));
        building->Set("res", engine::Value(row != nullptr ? row->GetRandomResources() : std::string("gold")));
        // Production counts from "t2", which Collect moves forward; "t1" keeps the moment of
        // capture.
        building->Set("t1", engine::Value(_now));
        building->Set("t2", engine::Value(_now));
        std::vector<std::int32_t> killed = Levels("killedBoss");
        if (std::find(killed.begin(), killed.end(), level) == killed.end())
            killed.push_back(level);
        // Has to be stored before the Refresh below, which would otherwise rebuild this boss as
        // active.
        SetLevels("killedBoss", killed);
        // The boss leaves its chest behind; the map page hands it over on the next visit.
        auto box = std::make_shared<engine::ValueDict>();
        box->Set("box", engine::Value(kBossChestId));
        box->Set("lg", engine::Value(std::max(
                           CfgDataCollection::GetTextCfg<ChestLeagueCfgData>()->GetLeagueLevelByCheckpoint(level), 1)));
        DictOf(_status, "box")->Set(posId, engine::Value(box));
    }
    // Puts the next code in place after a normal win, since the building itself still shows the
    // one just beaten.
    Refresh();
}

// Pays whole production steps since "t2", up to the row's capacity. With interval 60, amount 5 and
// capacity 100, 150 seconds give 2 steps and pay 10, and "t2" moves on by 120, leaving 30 seconds
// to count next time. After 1300 seconds, 21 steps would make 105, so 100 is paid and "t2" becomes
// now.
std::int32_t ServerMap::Collect(const std::string& posId, std::int32_t level, const std::string& nextResource) {
    const engine::Value* value = Buildings().Find(posId);
    const auto building = value != nullptr ? value->AsDict() : nullptr;
    if (building == nullptr || IntIn(*building, "bt") != static_cast<std::int32_t>(MapBuildingType::Boss) ||
        IntIn(*building, "state", 1) != MapBuilding_Boss::BOSS_STATE_CAPTURE ||
        LevelOf(building->At("code").ToString()) != level)
        Fail(kNotCollectable, posId + " is no resource base of level " + std::to_string(level));
    const Map_ResourcesProduceData* row = CfgDataCollection::GetMapResourceProduceMgr()->GetResourcesProduceData(level);
    // The interval is a divisor below, so a row without a positive one is refused here.
    if (row == nullptr || row->interval <= 0)
        Fail(kNotCollectable, "no production for boss level " + std::to_string(level));

    const double from = building->Find("t2") != nullptr ? building->At("t2").ToDouble() : _now;
    // A start time later than now counts as no time passed.
    const auto steps = static_cast<std::int64_t>(std::floor(std::max(0.0, _now - from) / row->interval));
    // Multiplied in 64 bits and capped before the narrowing below, so a long absence does not
    // overflow.
    std::int64_t amount = steps * row->amount;
    // Failing before "t2" is touched keeps the time already run towards the first step.
    if (amount < 1)
        Fail(kNothingProduced, "the base has produced nothing yet");
    // The unfinished step counts towards the next collection; a full store starts over now.
    double nextFrom = from + static_cast<double>(steps) * row->interval;
    if (amount >= row->capacity) {
        amount = row->capacity;
        nextFrom = _now;
    }
    // Pays the resource chosen at the capture or the previous collection; the one drawn in this
    // call applies to the next.
    const std::string resource = building->Find("res") != nullptr ? building->At("res").ToString() : "gold";
    ServerWallet(_call).Add(ResCost(resource.empty() ? "gold" : resource, static_cast<std::int32_t>(amount)));

    // The client draws the next resource; one the row cannot produce is drawn again here.
    const bool offered = std::find(row->resource.begin(), row->resource.end(), nextResource) != row->resource.end();
    building->Set("res", engine::Value(offered ? nextResource : row->GetRandomResources()));
    building->Set("t2", engine::Value(nextFrom));
    return static_cast<std::int32_t>(amount);
}

// Removing the chest is what makes it a single gift, and that lasts only if the caller saves. A
// missing entry and one without a valid chest id both fail.
std::pair<std::int32_t, std::int32_t> ServerMap::TakeExtraBox(const std::string& posId) {
    const auto boxes = DictOf(_status, "box");
    const engine::Value* value = boxes->Find(posId);
    const auto box = value != nullptr ? value->AsDict() : nullptr;
    const std::int32_t chestId = box != nullptr ? IntIn(*box, "box") : 0;
    if (chestId < 1)
        Fail(kNoExtraBox, "no chest waits at " + posId);
    const std::int32_t league = IntIn(*box, "lg", 1);
    boxes->Remove(posId);
    return {chestId, league};
}

// Reads the stored profile text directly, so it works without a ServerMap but does not see a
// capture that has not been saved yet. A missing or unreadable status means no boss is killed.
bool ServerMap::IsKilledBoss(const PlayerRecord& player, std::int32_t level) {
    const engine::Value* stored = player.profile.Find(kStatusKey);
    const auto parsed =
        stored != nullptr && !stored->IsNone() ? engine::Json::TryParse(stored->ToString()) : std::nullopt;
    const auto status = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* killed = status != nullptr ? status->Find("killedBoss") : nullptr;
    if (const auto list = killed != nullptr ? killed->AsList() : nullptr)
        for (const engine::Value& entry : *list)
            if (entry.TryToInt32().value_or(0) == level)
                return true;
    return false;
}

// Writes the whole status at once, so of two instances open in the same call the later save would
// replace the other's changes.
void ServerMap::Save() {
    _call.SetProfile(kStatusKey,
                     engine::Value(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(_status)))));
}

} // namespace Zarn::Services
