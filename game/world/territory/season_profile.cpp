/*
 * Keeps the current season and territory season as sent by the server and rebuilds the world map
 * when the territory season calls for it. GetTerritoryInfo sends the request, and its success
 * handler passes the reply to LoadProfile, which hands the territory part to ApplyTerritory. Date
 * texts are stored as received for the titles and also converted to Unix time.
 */
#include "game/world/territory/season_profile.h"

#include "engine/base/date_time.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/world/territory/map/world_map_builder.h"
#include <fmt/format.h>

namespace Zarn {

namespace {

// A month holds two season starts, day 1 and this day; GetLastStartAt steps between them.
constexpr std::int32_t kSecondHalfDay = 16;

// Gives 0 when the text is too short or the characters are not a number.
std::int32_t Digits(const std::string& text, std::size_t at, std::size_t count) {
    if (text.size() < at + count)
        return 0;
    return engine::NumberParse::TryParseInt32(std::string_view(text).substr(at, count)).value_or(0);
}

std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day) {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

// A missing key yields an empty value, which lets callers go straight on to AsDict or ToString
// without a null test.
engine::Value Member(const engine::ValueDict& dict, std::string_view key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? *value : engine::Value();
}

} // namespace

double SeasonProfile::ServerTextToUnix(const std::string& text) {
    const engine::DateTime at = engine::DateTime::Parse(text);
    // The text is the server's wall clock, so its offset is subtracted: 08:00 on the epoch day
    // with an offset of 28800 seconds gives 0.
    return (at - engine::DateTime::UnixEpoch()).TotalSeconds() - TimeManager::ServerTimezoneOffsetSeconds();
}

void SeasonProfile::LoadProfile(const engine::Value& reply) {
    const std::shared_ptr<engine::ValueDict> dict = reply.AsDict();
    if (!dict)
        return;
    const std::shared_ptr<engine::ValueDict> info = Member(*dict, "SeasonInfo").AsDict();
    if (!info)
        return;
    // Each part is optional; one absent from the reply leaves the values loaded earlier in place.
    if (const std::shared_ptr<engine::ValueDict> common = Member(*info, "common").AsDict()) {
        _startAt = Member(*common, "start").ToString();
        _endAt = Member(*common, "to").ToString();
        _startAtUnixTime = ServerTextToUnix(_startAt);
        _endAtUnixTime = ServerTextToUnix(_endAt);
    }
    const engine::Value territory = Member(*info, "territory");
    if (territory.AsDict())
        ApplyTerritory(territory);
}

void SeasonProfile::ApplyTerritory(const engine::Value& value) {
    // The caller must have checked that the value is a dictionary, as it is dereferenced here
    // untested.
    const engine::ValueDict& territory = *value.AsDict();
    const engine::Value id = Member(territory, "id");
    _territorySeasonId = id.IsInteger() ? id.ToInt32() : 0;
    _territorySeasonStartAt = ServerTextToUnix(Member(territory, "start").ToString());
    _territorySeasonEndAt = ServerTextToUnix(Member(territory, "to").ToString());
    // With a configured id of 5, season 6 counts as new and season 5 does not.
    _isTerritoryNewSeason = CfgDataCollection::GetMiscCfgData()->TerritoryNewSeasonId() < _territorySeasonId;
    // The map is rebuilt for the first season seen after login and when a new season begins; a
    // step back to an old season keeps the map that is up.
    if (recordSeasonFlag && !(_isTerritoryNewSeason && !isNewSeasonFlag))
        return;
    // The flags change only together with a rebuild. Once a new season has set isNewSeasonFlag,
    // going back to an old season and then forward again does not rebuild the map.
    recordSeasonFlag = true;
    isNewSeasonFlag = _isTerritoryNewSeason;
    WorldMapBuilder::ResetWorldMap();
}

std::string SeasonProfile::SeasonTitle() const {
    return UIDataUtils::GetSeasonTime(_startAt);
}

std::string SeasonProfile::LastSeasonTitle() const {
    return UIDataUtils::GetSeasonTime(GetLastStartAt(_startAt));
}

std::string SeasonProfile::GetLastStartAt(const std::string& startAt) {
    if (startAt.empty())
        return {};
    // Fields are cut by position: year at 0, month at 5, day at 8.
    const std::int32_t year = Digits(startAt, 0, 4);
    const std::int32_t month = Digits(startAt, 5, 2);
    const std::int32_t day = Digits(startAt, 8, 2);
    // Day 16 of month 3 goes back to day 1 of month 3. Any other day counts as the first half, so
    // month 3 gives day 16 of month 2, and month 1 gives day 16 of month 12 a year earlier.
    if (day == kSecondHalfDay)
        return DateText(year, month, 1);
    if (month == 1)
        return DateText(year - 1, 12, kSecondHalfDay);
    return DateText(year, month - 1, kSecondHalfDay);
}

std::shared_ptr<SeasonProfile> SeasonProfile::Own() {
    return ProfileMgr::Get<SeasonProfile>();
}

void SeasonProfile::GetTerritoryInfo() {
    // The handler looks the profile up again when the reply arrives instead of holding on to this
    // object. Only success is handled here, so after a failure the old values stay.
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("GetTerritoryInfo"), [](const JsonRPCResult& reply) {
        ProfileMgr::Get<SeasonProfile>()->LoadProfile(engine::Value(std::make_shared<engine::ValueDict>(reply.Map())));
    });
}

} // namespace Zarn
