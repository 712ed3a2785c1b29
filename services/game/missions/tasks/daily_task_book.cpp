/*
 * Loads four JSON records from the profile, edits them in memory and writes them back together.
 * The constructor keeps their text as it was, starts a new day if the stored one is not today and
 * creates the supply package if there is none; Save compares the text again and skips the write
 * when nothing changed. Callers get references into the live records, so an edit made through them
 * counts as a change, but Save has to be called for it to be stored.
 */
#include "services/game/missions/tasks/daily_task_book.h"

#include "services/game/missions/progress_feed.h"
#include "services/game/profile_json.h"
#include "services/game/store/player_day.h"
#include "services/server_context.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "game/chests/daily/free_chest_cfg_data.h"
#include "game/chests/daily/pvp_bonus_pkg_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/tasks/common_task_cfg_data.h"

#include <array>
#include <random>
#include <vector>

namespace Zarn::Services {
namespace {

constexpr double kSecondsPerDay = 86400.0;

/// The day's free chests, taken one after another: what each gives and the task score it adds.
struct FreeChestRow {
    const char* reward;
    std::int32_t score;
};
constexpr std::array<FreeChestRow, 4> kFreeChests{{
    {"gold:300", 10},
    {"diamond:5", 10},
    {"gold:800", 15},
    {"diamond:10", 15},
}};

/// The chest the day's task score opens.
constexpr std::int32_t kScoreChestId = 21;

// A missing key and a value that is no number both read as 0, so a fresh record needs no special
// case.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

engine::Value Object(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

std::int32_t ScoreTarget() {
    return CfgDataCollection::Get<FreeChestCfgData>()->Score();
}

} // namespace

DailyTaskBook::DailyTaskBook(GameCall& call) : _call(call) {
    const engine::ValueDict& profile = call.Player().profile;
    _tasks = ProfileJson::ReadObject(profile, "CommonTask");
    _freeChests = ProfileJson::ReadObject(profile, "FreeChest");
    _scoreChest = ProfileJson::ReadObject(profile, "ScoreChest");
    _pvp = ProfileJson::ReadObject(profile, "PvpBonusPkg");
    // Taken before the new day and the package are filled in, so that Save sees both as changes.
    _before = engine::Json::Write(Object(_tasks)) + engine::Json::Write(Object(_freeChests)) +
              engine::Json::Write(Object(_scoreChest)) + engine::Json::Write(Object(_pvp));
    // Any difference counts, so a day that moved back, through a change of zone for instance,
    // starts afresh as well.
    if (IntOf(_tasks, "day") != ProgressFeed::Today(call) || !_tasks.Contains("slot"))
        StartDay();
    // The package is left out of StartDay and so carries its wins from one day to the next.
    if (_pvp.Count() == 0) {
        const auto table = CfgDataCollection::Get<PvpBonusPkgCfgData>();
        _pvp.Set("start", Now());
        _pvp.Set("itv", table->Interval());
        _pvp.Set("tgt", table->Target());
        _pvp.Set("cur", 0);
        _pvp.Set("achi", 0);
        _pvp.Set("rcv", 0);
    }
}

double DailyTaskBook::Now() const {
    return static_cast<double>(_call.Server().Clock().NowSeconds());
}

std::string DailyTaskBook::TodayText() const {
    // Day 19723 gives 1704067200, midnight UTC of 2024-01-01: the zone is already in the day
    // number and is not added again.
    const double dayStart = static_cast<double>(ProgressFeed::Today(_call)) * kSecondsPerDay;
    return engine::DateTime::FromUnixSeconds(dayStart).ToString("yyyy-MM-dd");
}

void DailyTaskBook::StartDay() {
    _tasks.Set("day", ProgressFeed::Today(_call));
    // Dropping the old slots also drops their draw counts, while the "replace" date stays and
    // simply no longer equals today.
    _tasks.Set("slot", Object({}));
    for (std::int32_t slot = 1; slot <= kSlots; ++slot)
        Draw("s" + std::to_string(slot));

    engine::ValueDict chests;
    for (std::size_t i = 0; i < kFreeChests.size(); ++i) {
        engine::ValueDict chest;
        chest.Set("st", 0);
        chest.Set("jf", kFreeChests[i].score);
        chest.Set("rwd", kFreeChests[i].reward);
        chests.Set(std::to_string(i + 1), Object(std::move(chest)));
    }
    _freeChests = engine::ValueDict();
    _freeChests.Set("day", TodayText());
    // The first chest of the day waits for no one.
    _freeChests.Set("time", Now() - CfgDataCollection::Get<FreeChestCfgData>()->Interval() - 1);
    _freeChests.Set("chest", Object(std::move(chests)));

    _scoreChest = engine::ValueDict();
    _scoreChest.Set("score", 0);
    _scoreChest.Set("target", ScoreTarget());
    _scoreChest.Set("id", kScoreChestId);
}

engine::ValueDict& DailyTaskBook::Slots() {
    const engine::Value* slots = _tasks.Find("slot");
    if (slots == nullptr || slots->AsDict() == nullptr)
        _tasks.Set("slot", Object({}));
    return *_tasks.Find("slot")->AsDict();
}

bool DailyTaskBook::HasSlot(const std::string& slotKey) const {
    const engine::Value* slots = _tasks.Find("slot");
    const auto dict = slots != nullptr ? slots->AsDict() : nullptr;
    return dict != nullptr && dict->Find(slotKey) != nullptr && dict->Find(slotKey)->AsDict() != nullptr;
}

// Creates a missing slot, so a key that comes from outside has to pass HasSlot first.
engine::ValueDict& DailyTaskBook::Slot(const std::string& slotKey) {
    engine::ValueDict& slots = Slots();
    if (!HasSlot(slotKey))
        slots.Set(slotKey, Object({}));
    return *slots.Find(slotKey)->AsDict();
}

void DailyTaskBook::Draw(const std::string& slotKey) {
    const auto table = CfgDataCollection::Get<CommonTaskCfgData>();
    const std::int32_t slotNumber = std::stoi(slotKey.substr(1));
    engine::ValueDict& slot = Slot(slotKey);
    const std::int32_t held = IntOf(slot, "id");
    std::vector<std::pair<std::int32_t, const CommonTaskCfgDetail*>> candidates;
    std::int32_t weights = 0;
    for (const auto& [id, task] : table->AllTasks()) {
        if (task.slot == slotNumber && task.prob > 0 && id != held) {
            candidates.emplace_back(id, &task);
            weights += task.prob;
        }
    }
    // With no other task to draw, the held one starts again from 0; a slot that held none is left
    // as it is.
    if (candidates.empty()) {
        if (const CommonTaskCfgDetail* same = table->GetCommonTaskCfgDetail(held); same != nullptr && held != 0)
            candidates.emplace_back(held, same), weights = 1;
        else
            return;
    }
    // One draw a slot and day and draw before: the same player sees the same draw on a replay.
    const std::int32_t draws = IntOf(slot, "n") + 1;
    // For player 7, day 19723, slot 2 and draw 1 the seed is 55433 + 611413 + 2018 + 1 = 668865.
    std::mt19937 random(static_cast<std::uint32_t>(_call.Player().playerId * 7919 + ProgressFeed::Today(_call) * 31 +
                                                   slotNumber * 1009 + draws));
    std::int32_t pick = std::uniform_int_distribution<std::int32_t>(0, std::max(weights - 1, 0))(random);
    std::size_t chosen = 0;
    // Weights 50, 30 and 20 give a pick from 0 to 99: a pick of 60 falls to 10, then to -20, and
    // takes the second task. The last candidate is not subtracted and takes what remains.
    for (; chosen + 1 < candidates.size(); ++chosen) {
        pick -= std::max(candidates[chosen].second->prob, 1);
        if (pick < 0)
            break;
    }
    const auto& [id, task] = candidates[chosen];
    // Clearing drops the old id and draw count, which is why both were read above.
    slot = engine::ValueDict();
    slot.Set("id", id);
    slot.Set("cur", 0);
    slot.Set("itv", kSlotInterval);
    slot.Set("rcv", 0);
    slot.Set("rwd", task->reward);
    slot.Set("n", draws);
}

// Adds to the unclaimed slots whose task matches. A battle passed as kAnywhere counts only for
// tasks that ask for no place. Progress is not capped: 8 of 10 plus 5 becomes 13, which the claim
// accepts.
void DailyTaskBook::Count(Kind kind, Where where, std::int32_t amount) {
    if (amount < 1)
        return;
    const auto table = CfgDataCollection::Get<CommonTaskCfgData>();
    for (auto& [key, value] : Slots()) {
        const auto slot = value.AsDict();
        if (slot == nullptr || IntOf(*slot, "rcv") != 0)
            continue;
        const CommonTaskCfgDetail* task = table->GetCommonTaskCfgDetail(IntOf(*slot, "id"));
        if (task == nullptr || task->typeId != kind || (task->cond != kAnywhere && task->cond != where))
            continue;
        slot->Set("cur", IntOf(*slot, "cur") + amount);
    }
}

// Returned by reference, hence the static empty string when there was no replacement; read it
// before MarkReplaced changes the value behind it.
const std::string& DailyTaskBook::ReplacedOn() const {
    static const std::string none;
    const engine::Value* replaced = _tasks.Find("replace");
    return replaced != nullptr && replaced->Is<std::string>() ? replaced->Get<std::string>() : none;
}

void DailyTaskBook::MarkReplaced() {
    _tasks.Set("replace", TodayText());
}

void DailyTaskBook::AddScore(std::int32_t score) {
    _scoreChest.Set("score", IntOf(_scoreChest, "score") + std::max(score, 0));
}

void DailyTaskBook::Save() {
    const std::string after = engine::Json::Write(Object(_tasks)) + engine::Json::Write(Object(_freeChests)) +
                              engine::Json::Write(Object(_scoreChest)) + engine::Json::Write(Object(_pvp));
    // One changed record is enough to write all four.
    if (after == _before)
        return;
    ProfileJson::Write(_call, "CommonTask", _tasks);
    ProfileJson::Write(_call, "FreeChest", _freeChests);
    ProfileJson::Write(_call, "ScoreChest", _scoreChest);
    ProfileJson::Write(_call, "PvpBonusPkg", _pvp);
    _before = after;
}

} // namespace Zarn::Services
