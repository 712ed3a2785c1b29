/*
 * Copies a medal record, received as JSON text, into the medal fields of a PlayerProfile.
 * SetMedalRecord parses the text once, reads the running season through MedalProfile::ParseSeason
 * and the two past ones through ReadSeason. The rank is not read from the record for the running
 * season but derived from its medals with RankEtcCfgData, so that table and SeasonProfile must
 * hold their data before a record is applied.
 */
#include "game/data/profiles/player_profile.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/world/territory/season_profile.h"

// A player's medals: this season's, with its rank, and the best and last seasons'.
namespace Zarn {
namespace {

// Gives null both for text that does not parse and for JSON that is not an object, so the caller
// needs a single check.
std::shared_ptr<engine::ValueDict> ParseObject(const std::string& json) {
    const auto parsed = engine::Json::TryParse(json);
    return parsed ? parsed->AsDict() : nullptr;
}

/// A member as an integer (also as text); 0 when absent. Throws for any other value.
std::int32_t IntOf(const engine::ValueDict& object, std::string_view key) {
    const engine::Value* value = object.Find(key);
    return value != nullptr ? value->ToInt32() : 0;
}

/// A past season's medals, rank and start.
void ReadSeason(const engine::ValueDict& record, std::string_view key, std::int32_t& medal, std::int32_t& rank,
                std::string& startAt) {
    const engine::Value* value = record.Find(key);
    const auto season = value != nullptr ? value->AsDict() : nullptr;
    // Without such a season the three outputs keep the values they had.
    if (season == nullptr)
        return;
    medal = IntOf(*season, "T");
    rank = IntOf(*season, "rank");
    const engine::Value* start = season->Find("startAt");
    startAt = start != nullptr ? start->ToString() : std::string();
}

} // namespace

void PlayerProfile::SetMedalRecord(const std::string& json) {
    const auto record = ParseObject(json);
    // An unreadable record changes nothing, since no field has been written yet.
    if (record == nullptr)
        return;
    if (const engine::Value* cur = record->Find("cur")) {
        const std::shared_ptr<SeasonRecord> season = MedalProfile::ParseSeason(cur->AsDict().get());
        // The start text identifies the season: medals count as current only if it equals the
        // start held by SeasonProfile, character for character.
        if (season && season->startAt.value_or(std::string{}) == ProfileMgr::Get<SeasonProfile>()->StartAt()) {
            CurrentSeasonMedal = season->T;
            CurrentSeasonMaxMedal = season->max;
            RankLevel = CfgDataCollection::GetTextCfg<RankEtcCfgData>()->GetRank(season->T);
        } else {
            RankLevel = 0;
        }
    }
    ReadSeason(*record, "best", BestSeasonMedal, BestSeasonRank, BestSeasonTime);
    ReadSeason(*record, "last", LastSeasonMedal, LastSeasonRank, LastSeasonTime);
    // Only the value 1 opens it; an absent key, 0 or 2 all give false.
    IsGeneralMedalOpen = record->Contains("open") && IntOf(*record, "open") == 1;
    GeneralMedal = IntOf(*record, "medal");
}

} // namespace Zarn
