/*
 * Keeps one player's season manual record in memory: construction parses the profile text and
 * fixes the clock, the methods read and edit the parsed copy, and Save turns it back into text.
 * Score and levels are judged by the track of the record's own season, which is reloaded when
 * Refresh moves the record on. Edits, a rollover included, reach the profile only through Save.
 * SetReceived and StartTrial check nothing, so a caller has to test Level, UnlockMaxLevel,
 * ReceivedBits, HasPrivilege or TrialStart first.
 */
#include "services/game/season/manual/sznman_record.h"

#include "services/game/profile_json.h"
#include "services/game/store/player_day.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/season_manual_cfg_data.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr double kDaySeconds = 86400.0;

std::int32_t IntIn(const engine::ValueDict& dict, const std::string& key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

/// Monday 1 to Sunday 7; the Unix epoch fell on a Thursday.
std::int32_t WeekdayOf(std::int64_t dayNumber) {
    // The second modulo keeps days before the epoch within 1 to 7, as % alone can give a negative
    // remainder.
    return static_cast<std::int32_t>(((dayNumber + 3) % 7 + 7) % 7) + 1;
}

} // namespace

SznManRecord::SznManRecord(GameCall& call)
    : _call(call), _now(static_cast<double>(call.Server().Clock().NowSeconds())) {
    const engine::Value* stored = call.Player().profile.Find(kProfileKey);
    _before = stored != nullptr && stored->Is<std::string>() ? stored->ToString() : std::string();
    _record = ProfileJson::ReadObject(call.Player().profile, kProfileKey);
    // A record without a season id keeps an empty track, for which Level, MaxLevel and
    // UnlockMaxLevel return 0.
    if (RecordSeason() > 0)
        _levels = SeasonCalendar::Levels(RecordSeason());
}

std::int32_t SznManRecord::Int(const char* key) const {
    return IntIn(_record, key);
}

engine::ValueDict& SznManRecord::Object(const char* key) {
    engine::Value* value = _record.Find(key);
    // A missing entry, or one that is not an object, is replaced by an empty object inside the
    // record, so edits through the returned reference are saved with it.
    if (value == nullptr || value->AsDict() == nullptr) {
        _record.Set(key, engine::Value(std::make_shared<engine::ValueDict>()));
        value = _record.Find(key);
    }
    return *value->AsDict();
}

std::int32_t SznManRecord::RecordSeason() const {
    return Int("id");
}

std::int32_t SznManRecord::RunningSeason() const {
    return SeasonCalendar::SeasonIdAt(_now);
}

std::int32_t SznManRecord::Score() const {
    return Int("sc");
}

std::int32_t SznManRecord::Ticket() const {
    return Int("ti");
}

bool SznManRecord::HasPrivilege() const {
    // A ticket left from an earlier season grants nothing, even before Refresh has cleared it.
    return Ticket() >= 1 && RecordSeason() == RunningSeason();
}

std::int32_t SznManRecord::Level() const {
    std::int32_t level = 1;
    // Rows have to ascend by score, since the first one out of reach ends the search.
    for (const SeasonCalendar::Level& row : _levels) {
        if (row.score > Score())
            break;
        level = row.level;
    }
    return _levels.empty() ? 0 : level;
}

std::int32_t SznManRecord::MaxLevel() const {
    return _levels.empty() ? 0 : _levels.back().level;
}

std::int32_t SznManRecord::UnlockMaxLevel() const {
    if (_levels.empty())
        return 0;
    const double zone = PlayerDay::ZoneOffset(_call.Player());
    // Both dates are taken in the player's zone, which can shift the first weekday: season 1
    // starts on a Monday at UTC+8 but still on Sunday at UTC.
    const auto startDay =
        static_cast<std::int64_t>(std::floor((SeasonCalendar::SeasonStart(RecordSeason()) + zone) / kDaySeconds));
    const auto today = static_cast<std::int64_t>(std::floor((_now + zone) / kDaySeconds));
    const std::int64_t days = today - startDay + 1;
    // Level 1 is open at the outset, and each day up to and including today adds one level, or two
    // on Saturday and Sunday. A season begun on a Monday opens 2 levels that day and 1 + 5 + 4 =
    // 10 by its first Sunday, before the head start and the cap.
    std::int32_t open = 1;
    for (std::int64_t day = 0; day < days && open < MaxLevel(); ++day)
        open += WeekdayOf(startDay + day) >= 6 ? 2 : 1;
    if (HasPrivilege())
        open += CfgDataCollection::Get<SeasonManualCfgData>()->AdvanceLev();
    return std::min(open, MaxLevel());
}

std::int32_t SznManRecord::ReceivedBits(std::int32_t level) const {
    const engine::Value* received = _record.Find("recLev");
    const auto dict = received != nullptr ? received->AsDict() : nullptr;
    return dict != nullptr ? IntIn(*dict, std::to_string(level)) : 0;
}

// The pointer leads into _levels and dangles once StartSeason replaces the rows; null means the
// track has no such level.
const SeasonCalendar::Level* SznManRecord::LevelRow(std::int32_t level) const {
    for (const SeasonCalendar::Level& row : _levels) {
        if (row.level == level)
            return &row;
    }
    return nullptr;
}

std::int32_t SznManRecord::DailyWinCount() const {
    const engine::Value* last = _record.Find("lwt");
    const double lastWin = last != nullptr ? last->TryToDouble().value_or(0.0) : 0.0;
    if (lastWin <= 0.0 || PlayerDay::DayOf(_call.Player(), lastWin) != PlayerDay::DayOf(_call.Player(), _now))
        return 0;
    return Int("dwc");
}

bool SznManRecord::IsTreasureOpen() const {
    // Ticket 1 exactly is asked for here, whereas HasPrivilege accepts any value from 1 up.
    return Ticket() == 1 && MaxLevel() > 0 && std::min(Level(), UnlockMaxLevel()) >= MaxLevel();
}

void SznManRecord::StartSeason(std::int32_t seasonId) {
    // The day's wins stay: they count the player's day, not the season's.
    const std::int32_t wins = Int("dwc");
    // Both values have to be read before Clear empties the record.
    const engine::Value* last = _record.Find("lwt");
    const double lastWin = last != nullptr ? last->TryToDouble().value_or(0.0) : 0.0;
    _record.Clear();
    _record.Set("id", seasonId);
    _record.Set("sc", 0);
    _record.Set("ti", 0);
    _record.Set("dwc", wins);
    _record.Set("lwt", lastWin);
    _record.Set("recLev", engine::Value(std::make_shared<engine::ValueDict>()));
    _record.Set("expPln", engine::Value(std::make_shared<engine::ValueDict>()));
    _record.Set("tre", engine::Value(std::make_shared<engine::ValueDict>()));
    _record.Set("lgt", "");
    _levels = SeasonCalendar::Levels(seasonId);
}

bool SznManRecord::Refresh() {
    const std::int32_t running = RunningSeason();
    // An absent record reads as season 0 and is therefore started here, since running seasons
    // count from 1.
    if (RecordSeason() >= running)
        return false;
    StartSeason(running);
    return true;
}

void SznManRecord::AddScore(std::int32_t score) {
    if (score > 0)
        _record.Set("sc", Score() + score);
}

void SznManRecord::CountWin() {
    // The count is read before the time moves; the other way round, yesterday's wins would pass as
    // today's.
    _record.Set("dwc", DailyWinCount() + 1);
    _record.Set("lwt", _now);
}

// Replaces the level's bits instead of adding to them: to mark the privileged track after the free
// one, pass 3, not 2.
void SznManRecord::SetReceived(std::int32_t level, std::int32_t bits) {
    Object("recLev").Set(std::to_string(level), bits);
}

void SznManRecord::StartTrial(const std::string& planeCode) {
    Object("expPln").Set(planeCode, _now);
}

double SznManRecord::TrialStart(const std::string& planeCode) const {
    const engine::Value* trials = _record.Find("expPln");
    const auto dict = trials != nullptr ? trials->AsDict() : nullptr;
    const engine::Value* start = dict != nullptr ? dict->Find(planeCode) : nullptr;
    // 0 stands for a trial that was never started.
    return start != nullptr ? start->TryToDouble().value_or(0.0) : 0.0;
}

bool SznManRecord::AcknowledgePage(GameCall& call, const std::string& key, engine::ValueDict& pageRecord) {
    if (key != "SMO" && key != "SMTO")
        return false;
    pageRecord.Set(key, SznManRecord(call).RecordSeason());
    return true;
}

void SznManRecord::Save() {
    const std::string text = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(_record)));
    // An unchanged record sends nothing, and renewing _before lets a later Save on the same object
    // compare with what was last written.
    if (text != _before) {
        _call.SetProfile(kProfileKey, text);
        _before = text;
    }
}

} // namespace Zarn::Services
