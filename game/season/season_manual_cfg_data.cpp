/*
 * Loads the season plan and the treasure amounts from two config files and answers which season
 * runs at a given server time. Load passes over the text it is handed and reads both files itself,
 * then LoadMisc and LoadTreasure each append to their own list. Times are kept as Unix seconds,
 * and the queries about the running season all go through RunningSeason. Season pointers handed
 * out point into _seasonList, so they must not be kept across another Load.
 */
#include "game/season/season_manual_cfg_data.h"

#include "engine/base/date_time.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/config_data_helper.h"

#include <algorithm>

namespace Zarn {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The local pointer is gone on return, so the reference is good only while the value passed in
// still owns the dictionary. Callers therefore keep the parsed root in a variable while they read
// from it.
const engine::ValueDict& RequireDict(const engine::Value& value, const char* what) {
    const std::shared_ptr<engine::ValueDict> dict = value.AsDict();
    if (!dict)
        throw engine::InvalidCastError(std::string(what) + " is not an object");
    return *dict;
}

// For members that have no usable default: an absent or none value throws, unlike the TryGet
// helpers used for the other members.
std::string RequiredText(const engine::ValueDict& dic, const char* key, const char* what) {
    const engine::Value* value = dic.Find(key);
    if (value == nullptr || value->IsNone())
        throw engine::ArgumentError(std::string(what) + " has no \"" + key + "\"");
    return value->ToString();
}

} // namespace

bool SeasonManualCfgSeason::IsExperiencePlane(const std::string& planeCode) const {
    return std::find(planeList.begin(), planeList.end(), planeCode) != planeList.end();
}

double SeasonServerNow() {
    const TimeManager* clock = TimeManager::Inst();
    // Without a clock the time is 0, which lies inside no season that starts after 1970, so the
    // queries report none running.
    return clock != nullptr ? clock->ServerTimestamp() : 0.0;
}

double SeasonManualCfgData::ParsePlanTime(const std::string& text) {
    const engine::DateTime wallClock = engine::DateTime::Parse(text);
    // The text carries a local time, so the zone's offset is taken off to reach UTC. With an
    // offset of 28800 seconds, 08:00 becomes 00:00 UTC of the same day.
    return (wallClock - engine::DateTime::UnixEpoch()).TotalSeconds() - TimeManager::PRCZoneOffsetSeconds();
}

// Names the same two files that Load reads; the two places have to change together.
bool SeasonManualCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == kMiscFile || fileName == kTreasureFile;
}

void SeasonManualCfgData::Load(const std::optional<std::string>&) {
    // Both loaders append, so without clearing, a second load would list every season and treasure
    // twice.
    _seasonList.clear();
    _treasureList.clear();
    LoadMisc(ConfigDataHelper::ReadFileContent(kMiscFile, true));
    LoadTreasure(ConfigDataHelper::ReadFileContent(kTreasureFile, true));
}

void SeasonManualCfgData::LoadMisc(const std::optional<std::string>& text) {
    // Missing text is an error here, while LoadTreasure accepts it. As this runs first, a throw
    // also leaves the treasure list empty.
    if (!text)
        throw engine::NullReferenceError(std::string(kMiscFile) + " has no text");
    const engine::Value root = engine::Json::Parse(*text);
    const engine::ValueDict& misc = RequireDict(root, kMiscFile);
    _diamondPerLev = DataUtil::TryGetInt(misc, "diamondPerLev");
    _advanceLev = DataUtil::TryGetInt(misc, "advLev");
    // Configured in days, kept in seconds: 3 becomes 259200.
    _expPlaneDuration = DataUtil::TryGetInt(misc, "expPlaneDuration") * 86400;
    const std::shared_ptr<engine::ValueList> seasons = DataUtil::TryGetList(&misc, "season");
    // The settings above stay loaded even when there is no season list.
    if (!seasons)
        return;
    for (const engine::Value& entry : *seasons) {
        const engine::ValueDict& dic = RequireDict(entry, "a season");
        SeasonManualCfgSeason season;
        season.id = DataUtil::TryGetInt(dic, "id");
        season.theme = DataUtil::TryGetInt(dic, "nb");
        season.startTimestamp = ParsePlanTime(RequiredText(dic, "s", "a season"));
        // The file gives a length in days, not an end: 30 days close the season 2592000 seconds
        // after its start, and a fraction such as 1.5 adds 129600.
        season.closeTimestamp = season.startTimestamp + DataUtil::TryGetDouble(dic, "d") * kSecondsPerDay;
        const std::string planes = DataUtil::TryGetString(dic, "pln");
        // A season without planes keeps an empty list, so IsExperiencePlane is false for every
        // code.
        if (!planes.empty())
            season.planeList = DataUtil::ParseStringList(planes, ',');
        _seasonList.push_back(std::move(season));
    }
}

// The treasure list is a nicety of the treasure page: a text that is not a list leaves it empty.
void SeasonManualCfgData::LoadTreasure(const std::optional<std::string>& text) {
    if (!text)
        return;
    const engine::Value root = engine::Json::Parse(*text);
    const std::shared_ptr<engine::ValueList> items = root.AsList();
    if (!items)
        return;
    for (const engine::Value& entry : *items) {
        const std::shared_ptr<engine::ValueDict> dic = entry.AsDict();
        // One entry that is not an object is dropped without losing the rest.
        if (!dic)
            continue;
        _treasureList.push_back(
            {DataUtil::TryGetInt(*dic, "id"), DataUtil::TryGetString(*dic, "type"), DataUtil::TryGetInt(*dic, "amt")});
    }
}

const SeasonManualCfgSeason* SeasonManualCfgData::GetSeasonAtGivenTime(double timestamp) const {
    for (const SeasonManualCfgSeason& season : _seasonList) {
        // Both ends are exclusive: a season from 1000 to 2000 holds 1001 and 1999 but neither 1000
        // nor 2000. Where seasons overlap, the earlier one in the file wins.
        if (season.startTimestamp < timestamp && timestamp < season.closeTimestamp)
            return &season;
    }
    return nullptr;
}

// Finds past and future seasons as well, since no time is compared; null for an unknown id.
const SeasonManualCfgSeason* SeasonManualCfgData::GetSeasonById(std::int32_t id) const {
    for (const SeasonManualCfgSeason& season : _seasonList) {
        if (season.id == id)
            return &season;
    }
    return nullptr;
}

const SeasonManualCfgSeason* SeasonManualCfgData::RunningSeason() const {
    return GetSeasonAtGivenTime(SeasonServerNow());
}

std::int32_t SeasonManualCfgData::GetActiveSeasonId() const {
    const SeasonManualCfgSeason* season = RunningSeason();
    // 0 stands for no running season, so a season configured with id 0 could not be told apart
    // from none.
    return season != nullptr ? season->id : 0;
}

std::int32_t SeasonManualCfgData::GetDayIdxAtSeason(const SeasonManualCfgSeason* season) const {
    if (season == nullptr)
        return 0;
    // Adding 1 makes a day difference of 0 count as day 1, which leaves 0 free to mean no season.
    return TimeUtil::GetDiffDay(season->startTimestamp, SeasonServerNow(), TimeManager::Zoom()) + 1;
}

std::int32_t SeasonManualCfgData::GetDayIdxAtGivenTime(double timestamp) const {
    return GetDayIdxAtSeason(GetSeasonAtGivenTime(timestamp));
}

std::int32_t SeasonManualCfgData::GetTreasureBatchAmount(const std::string& treasureType) const {
    for (const SznManTreItem& item : _treasureList) {
        // The first entry of the type decides; amounts of repeated types are not summed.
        if (item.treType == treasureType)
            return item.amount;
    }
    return 0;
}

bool SeasonManualCfgData::IsSeasonThemePlane(const std::string& planeCode) const {
    const SeasonManualCfgSeason* season = RunningSeason();
    // Between seasons no plane counts as a theme plane, even one listed for the next season.
    return season != nullptr && season->IsExperiencePlane(planeCode);
}

std::vector<std::string> SeasonManualCfgData::GetThemePlaneList() const {
    const SeasonManualCfgSeason* season = RunningSeason();
    // Returns a copy, which stays valid after a reload, unlike the season pointer it is read from.
    return season != nullptr ? season->planeList : std::vector<std::string>{};
}

} // namespace Zarn
