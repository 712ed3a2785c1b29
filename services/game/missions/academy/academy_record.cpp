/*
 * Loads a player's academy record from the profile, saves it back, and works out goal progress and
 * open rewards from it. Read and Write are mirror images over one profile key, with lists and maps
 * held as JSON text inside the object. Amount is the centre of the rest: while the record is
 * neither frozen nor out of date it computes progress from the player's current data, and
 * otherwise it answers from the cache. RefreshCache fills that cache, so it has to run while the
 * record is still open for later answers to be current.
 */
#include "services/game/missions/academy/academy_record.h"

#include "services/game/profile_json.h"
#include "services/game/store/player_day.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/mail/battle_record_profile.h"
#include "game/missions/academy/pilot_academy_days.h"
#include "game/missions/academy/pilot_academy_profile.h"

#include <algorithm>
#include <array>

namespace Zarn::Services {
namespace {

constexpr const char* kKey = PilotAcademyProfile::kReplyKey;

// Unwraps a member that is itself JSON text. A missing member, one that is not text, or text that
// does not parse gives an empty value, which IntList and IntMap turn into an empty container.
engine::Value Inner(const engine::ValueDict& record, const char* key) {
    const engine::Value* member = record.Find(key);
    if (member == nullptr || !member->Is<std::string>())
        return {};
    return engine::Json::TryParse(member->Get<std::string>()).value_or(engine::Value());
}

std::vector<std::int32_t> IntList(const engine::ValueDict& record, const char* key) {
    std::vector<std::int32_t> list;
    if (const auto values = Inner(record, key).AsList()) {
        // An element that is not a number becomes 0 instead of being dropped, so the list keeps
        // its length.
        for (const engine::Value& value : *values)
            list.push_back(value.TryToInt32().value_or(0));
    }
    return list;
}

std::map<std::int32_t, std::int32_t> IntMap(const engine::ValueDict& record, const char* key) {
    std::map<std::int32_t, std::int32_t> map;
    if (const auto values = Inner(record, key).AsDict()) {
        // JSON object keys are text, so each is converted back to a number. Keys that do not
        // convert share entry 0, where the last one wins.
        for (const auto& [name, value] : *values)
            map[engine::Value(name).TryToInt32().value_or(0)] = value.TryToInt32().value_or(0);
    }
    return map;
}

std::string ListText(const std::vector<std::int32_t>& list) {
    auto values = std::make_shared<engine::ValueList>();
    for (const std::int32_t value : list)
        values->Add(engine::Value(value));
    return engine::Json::Write(engine::Value(values));
}

// The reverse of IntMap: the number 5 as a key is written as the text "5".
std::string MapText(const std::map<std::int32_t, std::int32_t>& map) {
    auto values = std::make_shared<engine::ValueDict>();
    for (const auto& [name, value] : map)
        values->Set(std::to_string(name), engine::Value(value));
    return engine::Json::Write(engine::Value(values));
}

std::int32_t Number(const engine::ValueDict& record, const char* key) {
    const engine::Value* value = record.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

std::string StoredText(const PlayerRecord& player, const char* key) {
    const engine::Value* value = player.profile.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

/// The most medals of the stored league record ("MedalRecord"): the running season's count and
/// best, the best season's best, and the all-time high ("hmm").
std::int32_t MostMedals(const PlayerRecord& player) {
    // Without a stored record the text is empty and the result is 0.
    const auto parsed = engine::Json::TryParse(StoredText(player, "MedalRecord"));
    const auto record = parsed ? parsed->AsDict() : nullptr;
    if (record == nullptr)
        return 0;
    std::int32_t most = Number(*record, "hmm");
    // A missing season is skipped. With "hmm" 120 and a current season of "T" 90 and "max" 130,
    // the answer is 130.
    for (const char* season : {"cur", "best"}) {
        const engine::Value* value = record->Find(season);
        if (const auto fields = value != nullptr ? value->AsDict() : nullptr)
            most = std::max({most, Number(*fields, "T"), Number(*fields, "max")});
    }
    return most;
}

} // namespace

// Returns none only when the profile holds no academy object. Absent or unreadable members fall
// back to zero, false or an empty container, so a partly filled record still loads.
std::optional<AcademyRecord> AcademyRecord::Read(const PlayerRecord& player) {
    const engine::Value* stored = player.profile.Find(kKey);
    const auto record = stored != nullptr ? stored->AsDict() : nullptr;
    if (record == nullptr)
        return std::nullopt;
    AcademyRecord academy;
    academy.valid = Number(*record, "Valid") != 0;
    const engine::Value* time = record->Find("Time");
    academy.time = time != nullptr && time->IsNumber() ? time->ToDouble() : 0.0;
    academy.frozen = Number(*record, "Frozen") > 0;
    academy.medal = Number(*record, "Medal");
    academy.cache = IntMap(*record, "Cache");
    academy.benefits = IntList(*record, "Benefits");
    academy.checkpoint = IntList(*record, "Checkpoint");
    academy.task = IntList(*record, "Task");
    academy.consumption = IntMap(*record, "Consumption");
    academy.sumTask = IntList(*record, "SumTask");
    academy.logins = Number(*record, "Logins");
    const engine::Value* last = record->Find("LastLogin");
    academy.lastLogin = last != nullptr ? last->TryToInt64().value_or(0) : 0;
    return academy;
}

// Builds a fresh object rather than patching the stored one, so a member that Read does not load
// is gone after the next Write. A new field needs the same key and encoding in both.
void AcademyRecord::Write(GameCall& call) const {
    auto record = std::make_shared<engine::ValueDict>();
    record->Set("Valid", valid ? 1 : 0);
    record->Set("Time", time);
    record->Set("Frozen", frozen ? 1 : 0);
    record->Set("Medal", medal);
    record->Set("Cache", MapText(cache));
    record->Set("Benefits", ListText(benefits));
    record->Set("Checkpoint", ListText(checkpoint));
    record->Set("Task", ListText(task));
    record->Set("Consumption", MapText(consumption));
    record->Set("SumTask", ListText(sumTask));
    record->Set("Logins", logins);
    record->Set("LastLogin", lastLogin);
    call.SetProfile(kKey, engine::Value(record));
}

// The end is computed on demand from the stored start, the table's duration and the player's zone
// offset. It is not saved, so a changed duration also affects records that already exist.
double AcademyRecord::OutDateTime(const PlayerRecord& player) const {
    const auto table = CfgDataCollection::Get<PilotAcademyCfgData>();
    return PilotAcademyDays::OutDateTime(time, table->Duration(), PlayerDay::ZoneOffset(player));
}

bool AcademyRecord::IsOutOfDate(const PlayerRecord& player, double now) const {
    return PilotAcademyDays::IsOutOfDate(OutDateTime(player), now);
}

std::int32_t AcademyRecord::DaysAfterRegister(const PlayerRecord& player, double now) const {
    return PilotAcademyDays::DaysAfterRegister(time, now, PlayerDay::ZoneOffset(player));
}

std::vector<std::int32_t>* AcademyRecord::Received(PilotAcademyType kind) {
    // Reuses the const overload so that the mapping from kind to list exists once. Casting the
    // const away is valid because this overload is only called on a non-const record.
    return const_cast<std::vector<std::int32_t>*>(std::as_const(*this).Received(kind));
}

// The pointer leads into this record and is good only as long as the record lives. Other kinds
// have no list and give null, so callers must test it.
const std::vector<std::int32_t>* AcademyRecord::Received(PilotAcademyType kind) const {
    switch (kind) {
    case PilotAcademyType::Checkpoint:
        return &checkpoint;
    case PilotAcademyType::Task:
        return &task;
    case PilotAcademyType::Benefits:
        return &benefits;
    default:
        return nullptr;
    }
}

bool AcademyRecord::IsReceived(PilotAcademyType kind, std::int32_t combineId) const {
    const auto* list = Received(kind);
    return list != nullptr && std::find(list->begin(), list->end(), combineId) != list->end();
}

std::int32_t AcademyRecord::Amount(const PlayerRecord& player, std::int32_t taskType, double now) const {
    const auto cached = cache.find(taskType);
    const std::int32_t kept = cached != cache.end() ? cached->second : 0;
    // A closed record no longer follows the player's data. If the cache holds 7 and the live count
    // has since reached 9, the answer stays 7; a task type never cached gives 0.
    if (frozen || IsOutOfDate(player, now))
        return kept;
    // These two task types are counted by the record itself, so they are answered before the
    // stored battle data is parsed.
    if (taskType == kDutyTask || taskType == kLoginDaysTask)
        return logins;
    BattleRecordProfile battles;
    battles.LoadProfile(StoredText(player, "BattleRecord"));
    PilotAcademyLiveFacts facts;
    const engine::Value* level = player.profile.Find("Level");
    // A missing or unreadable level counts as 1, not 0.
    facts.level = level != nullptr ? level->TryToInt32().value_or(1) : 1;
    facts.battles = &battles;
    facts.maxMedals = MostMedals(player);
    // The furthest Dr Ghost run, as his record keeps it among the battle activities.
    const engine::ValueDict activities = ProfileJson::ReadObject(player.profile, "ActivityMode");
    if (const engine::Value* ghost = activities.Find("DrGhost"); ghost != nullptr && ghost->AsDict())
        if (const engine::Value* wave = ghost->AsDict()->Find("wav"))
            facts.drGhostMaxWave = wave->TryToInt32().value_or(0);
    // A task type the live facts cannot answer falls back to the cached amount.
    return facts.Amount(taskType).value_or(kept);
}

void AcademyRecord::RefreshCache(const PlayerRecord& player, double now) {
    // Leaving early keeps the last amounts taken while the record was open.
    if (frozen || IsOutOfDate(player, now))
        return;
    const auto table = CfgDataCollection::Get<PilotAcademyCfgData>();
    for (const PilotAcademyType kind :
         {PilotAcademyType::Checkpoint, PilotAcademyType::Task, PilotAcademyType::Benefits}) {
        // Goals may share a task type; the entry is then written again with the same amount, since
        // nothing else changes in between.
        for (const PilotAcademyInfo& goal : *table->GetAllPilotAcademyInfos(kind))
            cache[goal.taskType] = Amount(player, goal.taskType, now);
    }
}

bool AcademyRecord::HasAnyReward(const PlayerRecord& player, double now) const {
    const auto table = CfgDataCollection::Get<PilotAcademyCfgData>();
    for (const PilotAcademyType kind :
         {PilotAcademyType::Checkpoint, PilotAcademyType::Task, PilotAcademyType::Benefits}) {
        for (const PilotAcademyInfo& goal : *table->GetAllPilotAcademyInfos(kind)) {
            // The received test comes first and spares Amount's parsing for goals already claimed.
            // Reaching the target exactly is enough: 10 of 10 counts. On a closed record the
            // comparison uses cached amounts, so a goal met in time still shows as claimable.
            if (!IsReceived(kind, goal.CombineId()) && Amount(player, goal.taskType, now) >= goal.targetAmount)
                return true;
        }
    }
    // The boxes are measured against the record's own medal count, not Amount, and their claims
    // are kept in sumTask. With 30 medals, an unclaimed box with target 30 gives true and one with
    // target 31 does not.
    for (const PilotAcademySumInfo& box : table->GetPilotAcademySumInfos()) {
        if (std::find(sumTask.begin(), sumTask.end(), box.id) == sumTask.end() && medal >= box.targetAmount)
            return true;
    }
    return false;
}

} // namespace Zarn::Services
