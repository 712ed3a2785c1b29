/*
 * Turns the text of a period table into shared, read-only period objects and answers which one is
 * open or carries a given id. `Load` drives the reading: `Rows` splits the array, `ReadBasic` and
 * `ReadTasks` fill one period per row, and the finished list replaces `_periods`. Structural
 * errors throw `engine::FormatError`, while a missing optional member falls back to 0 or an empty
 * text. Both lookups walk the list in file order, so where windows overlap or ids repeat, the
 * earlier row wins.
 */
#include "game/activities/activity_periods.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/ui/pages/i18n/date_text.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

// An explicit null counts as missing, so callers can use the result unchecked. The reference
// belongs to `row` and must not outlive it.
const engine::Value& Required(const engine::ValueDict& row, const char* key) {
    const engine::Value* value = row.Find(key);
    if (value == nullptr || value->IsNone())
        throw engine::FormatError(std::string("an activity period lacks \"") + key + "\"");
    return *value;
}

} // namespace

std::string RewardTaskCfgItem::ToString() const {
    return engine::Format("[RewardTaskCfgItem: targetType={0}, targetAmount={1}, reward={2}]", targetType, targetAmount,
                          reward);
}

std::string FightRewardTaskCfgItem::ToString() const {
    return engine::Format("[FightTaskCfgItem: targetType={0}, targetAmount={1}, limitType={2}, limitValue={3}, "
                          "reward={4}]",
                          targetType, targetAmount, limitType, limitValue, reward);
}

std::string RewardTaskPeriod::ToString() const {
    auto tasks = std::make_shared<engine::ValueList>();
    // The virtual `ToString` lets a fight task print its limits too; each task becomes one string
    // in the JSON array.
    for (const auto& task : taskList)
        tasks->Add(engine::Value(task->ToString()));
    return engine::Format("[RewardTaskPeriod: id={0}, tag={1}, startTime={2}, endTime={3}, taskList={4}]", id, tag,
                          startTime.ToString(), endTime.ToString(), engine::Json::Write(engine::Value(tasks)));
}

std::vector<std::shared_ptr<engine::ValueDict>> ActivityPeriodFormat::Rows(const std::string& text,
                                                                           const std::string& fileName) {
    const auto list = engine::Json::Parse(text).AsList();
    if (list == nullptr)
        throw engine::FormatError(fileName + " is no list of periods");
    std::vector<std::shared_ptr<engine::ValueDict>> rows;
    for (const engine::Value& element : *list) {
        auto row = element.AsDict();
        // One bad element rejects the whole table instead of being skipped.
        if (row == nullptr)
            throw engine::FormatError(fileName + " holds a period that is no object");
        rows.push_back(std::move(row));
    }
    return rows;
}

// Id and tag are written before the window is checked, so a throw leaves `period` half filled;
// `Load` drops such a period with the exception.
void ActivityPeriodFormat::ReadBasic(const engine::ValueDict& row, BasicActivityCfgPeriod& period) {
    period.id = DataUtil::TryGetInt(row, "id", 0);
    period.tag = Text(row, "tag");
    const auto start = engine::DateTime::TryParse(Required(row, "s").ToString());
    if (!start)
        throw engine::FormatError("an activity period's \"s\" is no date: " + row.At("s").ToString());
    const auto hours = engine::NumberParse::TryParseSingle(Required(row, "h").ToString());
    if (!hours)
        throw engine::FormatError("an activity period's \"h\" is no number: " + row.At("h").ToString());
    period.startTime = *start;
    // Fractions count: a start of 10:00 with "h" 1.5 ends at 11:30. With zero or negative hours
    // the window is empty and `IsActive` is never true.
    period.endTime = start->AddHours(static_cast<double>(*hours));
}

std::vector<std::shared_ptr<const RewardTaskCfgItem>> ActivityPeriodFormat::ReadTasks(const engine::ValueDict& row,
                                                                                      bool fightTasks) {
    const auto list = Required(row, "task").AsList();
    if (list == nullptr)
        throw engine::FormatError("an activity period's \"task\" is no list");
    // An empty list passes and gives a period without tasks.
    if (list->Count() > static_cast<std::size_t>(kMaxTasks))
        throw engine::FormatError("an activity period holds more than 31 tasks");
    std::vector<std::shared_ptr<const RewardTaskCfgItem>> tasks;
    for (const engine::Value& element : *list) {
        const auto object = element.AsDict();
        if (object == nullptr)
            throw engine::FormatError("an activity task is no object");
        std::shared_ptr<RewardTaskCfgItem> task;
        if (fightTasks) {
            // The fight members are set while the derived type is at hand; after the move into
            // `task`, only the shared members can be reached, and both kinds fill those below.
            auto fight = std::make_shared<FightRewardTaskCfgItem>();
            fight->limitType = Text(*object, "lt");
            fight->limitValue = Text(*object, "lv");
            task = std::move(fight);
        } else {
            task = std::make_shared<RewardTaskCfgItem>();
        }
        task->targetType = Text(*object, "tgt");
        task->targetAmount = DataUtil::TryGetInt(*object, "amt", 0);
        task->reward = Text(*object, "rwd");
        tasks.push_back(std::move(task));
    }
    return tasks;
}

std::string ActivityPeriodFormat::Text(const engine::ValueDict& row, const char* key) {
    const engine::Value* value = row.Find(key);
    return value == nullptr || value->IsNone() ? std::string() : value->ToString();
}

std::string ActivityPeriodFormat::DateText(engine::DateTime start, engine::DateTime end) {
    // The qualification is needed: inside this member, plain `DateText` would name the function
    // itself.
    return Zarn::DateText::DayRange(start, end);
}

std::shared_ptr<const RewardTaskPeriod> CommonActivityRewardTaskCfgData::GetActivePeriod(engine::DateTime now) const {
    return ActivityPeriodFormat::ActiveOf(_periods, now);
}

std::shared_ptr<const RewardTaskPeriod> CommonActivityRewardTaskCfgData::GetPeriod(std::int32_t id) const {
    return ActivityPeriodFormat::ById(_periods, id);
}

void CommonActivityRewardTaskCfgData::Load(const std::optional<std::string>& text) {
    // Clearing first means that an absent text, or a throw further down, leaves the table empty
    // rather than holding old periods. Periods already handed out stay alive through their shared
    // pointers.
    _periods.clear();
    if (!text)
        return;
    // Rows gather in a local list, so a failure at a later row never leaves a partly loaded table.
    std::vector<std::shared_ptr<const RewardTaskPeriod>> periods;
    for (const auto& row : ActivityPeriodFormat::Rows(*text, ConfigFileName())) {
        auto period = std::make_shared<RewardTaskPeriod>();
        ActivityPeriodFormat::ReadBasic(*row, *period);
        period->taskList = ActivityPeriodFormat::ReadTasks(*row, _fightTasks);
        periods.push_back(std::move(period));
    }
    _periods = std::move(periods);
}

} // namespace Zarn
