/*
 * Turns raw war log entries into coloured sentences and lays them out as day rows with timed
 * sub-rows. WarLogUpdate is the single rebuild path: it runs the handler's entries through Format,
 * sorts the results into allData and myData, and leaves the drawing to DisplayItems, which splits
 * the active tab's list with GroupByDay. A tab click and the handler's update message both lead
 * there, so the two lists are derived data that can be thrown away at any time. The message
 * listener lives from OnCreate to OnObjectDestroyed.
 */
#include "game/world/territory/pages/pop_page_war_log.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/text/rich_text.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/log/war_log_handler.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace ZarnGUI {

namespace {

/// Where each kind of entry holds its region and the squadron it concerns.
struct Kind {
    // Matched against the first key of the entry's JSON object.
    std::string_view key;
    std::int32_t kind;
    // Indexes into the list stored under that key. For {"AG_DEC": [A, B, 12, 500, 77]} the region
    // is value 2 (12) and the squadron value 4 (77).
    std::size_t region;
    std::size_t team;
};
// Both declaration keys and DEFER share kind 1, so they get the same icon while their sentences
// differ. A new key needs a row here and a branch in Format, whose last else takes whatever is not
// named before it as DEFER.
constexpr std::array<Kind, 5> kKinds{{
    {"FST_DEC", 1, 1, 3},
    {"AG_DEC", 1, 2, 4},
    {"ABDN", 2, 1, 2},
    {"ATK", 3, 3, 6},
    {"DEFER", 1, 0, 1},
}};

// Server lists can be shorter than expected. The throw ends up in Format's catch, which logs the
// entry and blanks its sentence. The result refers into `values`, so it must not outlive that
// vector.
const std::string& At(const std::vector<std::string>& values, std::size_t index) {
    if (index >= values.size())
        throw std::out_of_range("the entry has no value " + std::to_string(index));
    return values[index];
}

std::int32_t Number(const std::string& text) {
    const auto number = engine::NumberParse::TryParseInt32(text);
    if (!number)
        throw std::invalid_argument("'" + text + "' is no number");
    return *number;
}

/// A squadron's name, or another value the server sends, picked out in the sentence; its "<"
/// can open no tag of its own.
std::string Tagged(const std::string& value) {
    return Zarn::UIDataUtils::FormatNameColor(engine::RichText::Plain(value));
}

/// A bid, in the language's own number format.
std::string TaggedAmount(const std::string& value) {
    // Unlike Number, this does not throw: a bid that is no 64-bit number is shown as the text it
    // came as.
    const auto number = engine::NumberParse::TryParseInt64(value);
    return Tagged(number ? Zarn::NumberText::Count(*number) : value);
}

std::string Line(std::string_view key, const std::vector<std::string>& args) {
    std::vector<engine::Value> values;
    values.reserve(args.size());
    for (const std::string& arg : args)
        values.emplace_back(arg);
    return Zarn::LanguageManager::GetValue(key, std::span<const engine::Value>(values));
}

// Reads value 1 as the attacker, 2 as the defender, 4 as the result (1 is a win) and 5 as the
// absence mark. With value 4 "0" and value 5 "1" the sentence is the not-joined one, which names
// no defender.
std::string AttackLine(const std::vector<std::string>& v, std::int32_t regionId, const std::string& region) {
    const bool won = Number(At(v, 4)) == 1;
    // Value 5 must exist, but text that is no number counts as 0. The result in value 4 is strict
    // and throws instead.
    const bool absent = engine::NumberParse::TryParseInt32(At(v, 5)).value_or(0) == 1;
    if (absent && !won)
        return Line("ResultList_NotJoinOccupyFailed", {Tagged(At(v, 1)), region});
    // An empty defender name means the region's own guard was fought, so a name is put together
    // from the region and the guard's title.
    const bool guard = At(v, 2).empty();
    const std::string defender = guard ? Zarn::LocalizeUtils::GetTerritoryRegionName(regionId) +
                                             Zarn::LanguageManager::GetLanguageSpace() +
                                             Zarn::LanguageManager::GetValue("TerritoryGuard")
                                       : At(v, 2);
    const char* key = guard ? (won ? "ResultList_OccupyAISuccess" : "ResultList_OccupyAIFailed")
                            : (won ? "ResultList_OccupySuccess" : "ResultList_OccupyFailed");
    return Line(key, {Tagged(At(v, 1)), Tagged(defender), region});
}

} // namespace

// Standard exceptions do not leave this method, so one bad entry cannot stop the caller's loop. An
// empty object, a value that is no list or an unknown key returns early with an empty line, kind
// −1 and `available` still true.
PopPage_WarLog::Formatted PopPage_WarLog::Format(const std::string& content, std::int32_t teamId) {
    Formatted out;
    try {
        const engine::Value parsed = engine::Json::Parse(content);
        const auto dict = parsed.AsDict();
        if (dict == nullptr)
            throw std::invalid_argument("the entry is no object");
        if (dict->Empty())
            return out;
        const std::string key = dict->begin()->key;
        const auto list = dict->begin()->value.AsList();
        if (list == nullptr)
            return out;
        std::vector<std::string> v;
        // Numbers and strings alike become text here, so the helpers above deal with one type
        // only.
        for (const engine::Value& value : *list)
            v.push_back(value.ToString());
        const auto kind = std::ranges::find(kKinds, key, &Kind::key);
        if (kind == kKinds.end())
            return out;
        // Set before the region is parsed, so an entry that fails further down keeps its kind and
        // icon.
        out.kind = kind->kind;
        const std::int32_t regionId = Number(At(v, kind->region));
        out.available =
            Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>()->GetTerritoryCfgItem(regionId) != nullptr;
        if (out.available) {
            // The log stands on a dark plate: the region in its level's colour for dark plates.
            std::int32_t level = 0;
            // This call fills `level`, which the colouring on the next line needs; the two cannot
            // be swapped.
            const std::string name = Zarn::LocalizeUtils::GetTerritoryLevAndName(regionId, level);
            const std::string region = Zarn::UIDataUtils::FormatRegionDeepClr(level, name);
            if (key == "FST_DEC")
                out.line = Line("ResultList_Declare", {Tagged(At(v, 0)), region, TaggedAmount(At(v, 2))});
            else if (key == "AG_DEC")
                out.line =
                    Line("ResultList_Replace", {Tagged(At(v, 0)), Tagged(At(v, 1)), region, TaggedAmount(At(v, 3))});
            else if (key == "ABDN")
                out.line = Line("ResultList_Abandon", {Tagged(At(v, 0)), region});
            else if (key == "ATK")
                out.line = AttackLine(v, regionId, region);
            else
                out.line = Line("ResultList_DeclareProlong", {region});
        }
        // A list too short to hold the squadron leaves `mine` false instead of throwing. With team
        // 0 the value is not even parsed.
        if (teamId != 0 && kind->team < v.size())
            out.mine = Number(v[kind->team]) == teamId;
    } catch (const std::exception& error) {
        engine::Log::Error("PopPage_WarLog: " + content + ": " + error.what());
        // The sentence may already be complete when the squadron's number fails to parse, so it is
        // cleared here.
        out.line.clear();
    }
    return out;
}

// The limit applies to the list handed in, after the split by tab: with 250 entries of which 30
// are the squadron's, one tab shows 200 and the other all 30.
std::vector<PopPage_WarLog::Day> PopPage_WarLog::GroupByDay(const std::vector<WarLogData>& data, double zoom) {
    std::vector<Day> days;
    const std::size_t shown = std::min<std::size_t>(data.size(), MaxShowWarLogCount);
    std::int64_t lastDate = -1;
    for (std::size_t i = 0; i < shown; ++i) {
        // The offset is in seconds. With 28800, an entry at 57600 falls on 86400, the start of the
        // next local day, while one at 57599 still belongs to the day before. The sum is made in
        // double, so it cannot overflow CreateAt's 32 bits.
        const engine::DateTime local = engine::DateTime::UnixEpoch().AddSeconds(zoom + data[i].CreateAt);
        const std::int64_t date = local.Date().Ticks();
        // Only neighbours are compared, so the input must be ordered by time; a date that came
        // back later would open a second group.
        if (days.empty() || date != lastDate) {
            days.push_back({Zarn::DateText::Day(local), {}});
            lastDate = date;
        }
        days.back().entries.push_back(data[i]);
    }
    return days;
}

void PopPage_WarLog::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("WarLogTitle"));
    Zarn::Messenger<>::AddListener(Zarn::WarLogHandler::kUpdateMessage, {this, &PopPage_WarLog::WarLogUpdate});
}

void PopPage_WarLog::OnObjectDestroyed() {
    // Must name the same message, object and method as OnCreate, or the messenger would keep
    // calling a destroyed page.
    Zarn::Messenger<>::RemoveListener(Zarn::WarLogHandler::kUpdateMessage, {this, &PopPage_WarLog::WarLogUpdate});
    AbstractPage::OnObjectDestroyed();
}

void PopPage_WarLog::OnBringIn() {
    // Draws what the handler already holds before asking for more; later entries arrive through
    // the update message.
    ClickAllTab();
    if (Zarn::WarLogHandler::Exist())
        Zarn::WarLogHandler::Inst()->SyncLog();
    if (engine::ScrollRect* scroll = ScrollView.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
}

void PopPage_WarLog::ClickTabBtn(const engine::ValueList& args) {
    if (args.Count() == 0)
        return;
    // An argument that is no number selects tab 0.
    _privateActiveIndexProperty.SetValue(args[0].TryToInt32().value_or(0));
    WarLogUpdate();
}

void PopPage_WarLog::WarLogUpdate() {
    allData.clear();
    myData.clear();
    if (!Zarn::WarLogHandler::Exist() || !Zarn::WarLogHandler::Inst()->Loaded()) {
        _privateIsEmptyProperty.SetValue(true);
        return;
    }
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    // Outside a squadron the id is 0, which Format takes as "nothing is mine".
    const std::int32_t teamId = user.InTeam() ? user.TeamId() : 0;
    for (const auto& entry : Zarn::WarLogHandler::Inst()->Logs) {
        Formatted formatted = Format(entry->Content, teamId);
        if (!formatted.available)
            continue;
        WarLogData data{entry->CreateAt, std::move(formatted.line), Zarn::UIDataUtils::GetWarTypIcon(formatted.kind)};
        // Copied here before the move below empties `data`.
        if (formatted.mine)
            myData.push_back(data);
        allData.push_back(std::move(data));
    }
    if (DisplayItems())
        return;
    const char* tip = ActiveIndex() != 1 ? "BattleInPreparation"
                      : user.InTeam()    ? "NoTeamBattleResult"
                                         : "NotJoinedTeam";
    _privateNoItemTipProperty.SetValue(Zarn::LanguageManager::GetValue(tip));
}

bool PopPage_WarLog::DisplayItems() {
    const std::vector<Day> days = GroupByDay(ActiveIndex() == 1 ? myData : allData, Zarn::UserProfile::Inst().Zoom());
    _privateIsEmptyProperty.SetValue(days.empty());
    int dayCount = 0;
    for (const Day& day : days) {
        // dayCount is the row's index before the increment and the number of rows to keep after
        // the loop: three days use 0, 1 and 2, then trim to 3.
        const auto row = Zarn::UIBindingHelper::GetItem(dayCount++, _privateItemList);
        row->SetDate(day.date);
        int entryCount = 0;
        for (const WarLogData& entry : day.entries) {
            const auto sub = Zarn::UIBindingHelper::GetItem(entryCount++, row->SubList());
            // Uses the same offset as GroupByDay, so the time agrees with the date heading above
            // it.
            sub->SetMoment(engine::DateTime::UnixEpoch()
                               .AddSeconds(Zarn::UserProfile::Inst().Zoom() + entry.CreateAt)
                               .ToString("HH:mm:ss"));
            sub->SetLog(entry.LogStr);
            sub->SetLogTyp(entry.LogType);
        }
        // A row reused from an earlier draw may hold more entries than this day has.
        PageHepler::RemoveMoreoutItem(entryCount, &row->SubList());
    }
    PageHepler::RemoveMoreoutItem(dayCount, &_privateItemList);
    return !days.empty();
}

} // namespace ZarnGUI
