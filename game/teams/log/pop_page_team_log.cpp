/*
 * Turns the team's log entries into sentences grouped by local date and shows them as nested rows.
 * Opening the page draws what the handler already holds, then asks for newer entries; the
 * handler's update message leads back to RefreshPage, which lays out the whole list again.
 * Sentence and GroupByDay touch no page state, so RefreshPage alone writes the rows.
 */
#include "game/teams/log/pop_page_team_log.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "engine/text/rich_text.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/teams/log/team_log_handler.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ZarnGUI {

namespace {

// Event keys whose first argument is a name; the next table holds those whose first two are.
// Further arguments go into the text as they came.
constexpr std::array<std::string_view, 8> kOneName{"CREATE",  "JOIN",  "LEFT", "EDIT",
                                                   "UPGRADE", "CHEST", "GIFT", "SMGIFT"};
constexpr std::array<std::string_view, 6> kTwoNames{"KICK",     "AGREE",       "TRANSFER",
                                                    "DEMOTION", "RECEIVEGIFT", "RECEIVESMGIFT"};

bool OneOf(std::string_view key, auto& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

/// A player's or team's name inside a coloured sentence: its "<" can open no tag of its own.
std::string Name(const engine::Value& value) {
    return Zarn::UIDataUtils::FormatNameColor(engine::RichText::Plain(value.ToString()));
}

/// A region of the territory war, by its id.
std::string Region(const engine::Value& value) {
    // An id that does not parse as a number counts as region 0.
    return Zarn::UIDataUtils::FormatRegionLightClr(engine::NumberParse::TryParseInt32(value.ToString()).value_or(0));
}

// Replaces one argument by its coloured form. An index past the end is skipped, so an entry with
// too few arguments does not fail here.
void Change(engine::ValueList& args, std::size_t index, std::string (*how)(const engine::Value&)) {
    if (index < args.Count())
        args[index] = engine::Value(how(args[index]));
}

// The title number becomes its localized text before it is coloured; a value that is no integer
// counts as title 0.
std::string TitleName(const engine::Value& value) {
    return Name(engine::Value(Zarn::LocalizeUtils::GetTeamTitle(value.TryToInt32().value_or(0))));
}

// Only a second argument of 1 counts as a win; a missing or unreadable one counts as a loss.
bool Won(const engine::ValueList& args) {
    return args.Count() > 1 && args[1].TryToInt32().value_or(0) == 1;
}

} // namespace

// Reads the first key as the event and its list as the arguments, colours those the event calls
// for, and fills the event's text with them. An entry with the key KICK and two names looks up
// Team_KICK with both names coloured.
std::string PopPage_TeamLog::Sentence(const std::string& content) {
    try {
        const engine::Value parsed = engine::Json::Parse(content);
        const auto dict = parsed.AsDict();
        if (dict == nullptr)
            throw std::runtime_error("the entry is no object");
        if (dict->Empty())
            return {};
        const std::string key = dict->begin()->key;
        const engine::Value& value = dict->begin()->value;
        if (key.empty())
            return {};
        const auto list = value.AsList();
        if (list == nullptr)
            throw std::runtime_error("the entry's arguments are no list");
        // A copy, because the parsed list is const and the branches below rewrite arguments in
        // place.
        engine::ValueList args = *list;
        // The default text key: an event that matches no branch below keeps it, with its arguments
        // unchanged.
        std::string textKey = "Team_" + key;
        if (OneOf(key, kOneName)) {
            Change(args, 0, &Name);
        } else if (OneOf(key, kTwoNames)) {
            Change(args, 0, &Name);
            Change(args, 1, &Name);
        } else if (key == "PROMOTION") {
            Change(args, 0, &Name);
            Change(args, 1, &Name);
            textKey = "Team_PEMOTION";
        } else if (key == "ATTACK" || key == "DEFEND") {
            // ATTACK with a second argument of 1 gives Team_OccupySuccess, DEFEND with 0 gives
            // Team_DefendFailed.
            const bool won = Won(args);
            Change(args, 0, &Region);
            textKey = key == "ATTACK" ? (won ? "Team_OccupySuccess" : "Team_OccupyFailed")
                                      : (won ? "Team_DefendSuccess" : "Team_DefendFailed");
        } else if (key == "REPLACE") {
            Change(args, 0, &Region);
            Change(args, 1, &Name);
        } else if (key == "DECLARESUCCESS") {
            Change(args, 0, &Region);
        } else if (key == "DECLARE" || key == "ABANDONTERRITORY") {
            Change(args, 0, &TitleName);
            Change(args, 1, &Name);
            Change(args, 2, &Region);
        }
        const std::vector<engine::Value> values(args.begin(), args.end());
        return Zarn::LanguageManager::GetValue(textKey, std::span<const engine::Value>(values));
    } catch (const std::exception& error) {
        // Caught for each entry, so one unreadable content costs only its own sentence and the
        // rest of the log still shows.
        engine::Log::Error("PopPage_TeamLog: " + content + ": " + error.what());
        return {};
    }
}

// A new day starts whenever the date differs from the previous entry's, so the list must already
// be in time order; otherwise one date could head several groups.
std::vector<PopPage_TeamLog::Day> PopPage_TeamLog::GroupByDay(const std::vector<std::shared_ptr<Zarn::TeamLog>>& logs,
                                                              double zoom) {
    std::vector<Day> days;
    const std::size_t shown = std::min<std::size_t>(logs.size(), MaxShowTeamLogCount);
    std::int64_t lastDate = -1;
    for (std::size_t i = 0; i < shown; ++i) {
        // The offset is added before the date is taken, so days break at local midnight: CreateAt
        // 82800 is 23:00 UTC, and with a zoom of 7200 it becomes 01:00 of the next day.
        const engine::DateTime local = engine::DateTime::UnixEpoch().AddSeconds(zoom + logs[i]->CreateAt);
        const std::int64_t date = local.Date().Ticks();
        if (days.empty() || date != lastDate) {
            days.push_back({Zarn::DateText::Day(local), {}});
            lastDate = date;
        }
        days.back().entries.push_back({local.ToString("HH:mm:ss"), Sentence(logs[i]->Content)});
    }
    return days;
}

void PopPage_TeamLog::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("TeamLog"));
    Zarn::Messenger<>::AddListener("MSG_TeamLogUpdate", {this, &PopPage_TeamLog::RefreshPage});
}

void PopPage_TeamLog::OnObjectDestroyed() {
    Zarn::Messenger<>::RemoveListener("MSG_TeamLogUpdate", {this, &PopPage_TeamLog::RefreshPage});
    AbstractPage::OnObjectDestroyed();
}

void PopPage_TeamLog::OnBringIn() {
    // Drawn before the request, so held entries show while the reply is on its way.
    RefreshPage();
    if (Zarn::TeamLogHandler::Exist())
        Zarn::TeamLogHandler::Inst()->SyncLog();
    if (engine::ScrollRect* scroll = ScrollView.Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
}

void PopPage_TeamLog::RefreshPage() {
    // Without a handler the list is empty, which clears the rows and turns HasLog off.
    const std::vector<Day> days = Zarn::TeamLogHandler::Exist()
                                      ? GroupByDay(Zarn::TeamLogHandler::Inst()->Logs, Zarn::UserProfile::Inst().Zoom())
                                      : std::vector<Day>{};
    int dayCount = 0;
    for (const Day& day : days) {
        const auto row = Zarn::UIBindingHelper::GetItem(dayCount++, _privateItemList);
        row->SetDate(day.date);
        int entryCount = 0;
        for (const Entry& entry : day.entries) {
            const auto sub = Zarn::UIBindingHelper::GetItem(entryCount++, row->SubList());
            sub->SetMoment(entry.moment);
            sub->SetLog(entry.log);
        }
        // Rows are taken by index and used again, so those left from a longer earlier day must go:
        // after five entries, a day of three drops the last two.
        PageHepler::RemoveMoreoutItem(entryCount, &row->SubList());
    }
    PageHepler::RemoveMoreoutItem(dayCount, &_privateItemList);
    _privateHasLogProperty.SetValue(dayCount > 0);
}

} // namespace ZarnGUI
