/*
 * Loads three JSON files into lookups by activity or mode name: chest ids, stage rewards and
 * tickets. Load runs the three readers in turn, and each fetches its file before clearing its own
 * map, so a missing file throws while that map still holds its old rows. The getters answer from
 * these maps, and a missing name gives null, -1 or an empty list, depending on the getter.
 */
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/config_data_helper.h"
#include "game/missions/act_mode.h"

#include <fmt/format.h>

namespace Zarn {
namespace {

/// A file of the table as one JSON object; anything else aborts the load.
std::shared_ptr<engine::ValueDict> ReadObject(const char* fileName) {
    const std::optional<std::string> text = ConfigDataHelper::ReadFileContent(fileName, true);
    if (!text)
        throw engine::FormatError(std::string(fileName) + " is missing");
    auto dict = engine::Json::Parse(*text).AsDict();
    if (!dict)
        throw engine::FormatError(std::string(fileName) + " is no object");
    return dict;
}

// Joins both parts of the key into one, so stage 3 of "ColSato" becomes "ColSato_3". Loading and
// lookup must both build it here, or rewards would not be found.
std::string StageKey(std::string_view activityName, std::int32_t stage) {
    return fmt::format("{}_{}", activityName, stage);
}

template <typename E>
std::string MemberName(E value) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(E), static_cast<std::int64_t>(value)));
}

} // namespace

// The fallback covers three cases alike: a row that is no object, an absent key and a value that
// does not convert to an integer.
std::int32_t GameTicketItem::Param(std::string_view key, std::int32_t fallback) const {
    const auto row = oriParam.AsDict();
    if (!row)
        return fallback;
    const engine::Value* value = row->Find(key);
    if (value == nullptr)
        return fallback;
    return value->TryToInt32().value_or(fallback);
}

std::string GameTicketItem::ToString() const {
    return fmt::format("[GameTicketItem: firstFree={}, price={}, oriParam={}]", firstFree ? "True" : "False",
                       price.ToString(), engine::Json::Write(oriParam));
}

bool BattleActivityEtcRwdCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == kStageRewardFile || fileName == kBoxMapFile || fileName == kTicketFile;
}

// The content passed in is ignored; a change to any one of the files reloads all three.
void BattleActivityEtcRwdCfgData::Load(const std::optional<std::string>&) {
    LoadBoxMap();
    LoadStageRewards();
    LoadTickets();
}

void BattleActivityEtcRwdCfgData::LoadBoxMap() {
    const auto boxes = ReadObject(kBoxMapFile);
    _actBoxMap.clear();
    for (const auto& [name, boxId] : *boxes)
        _actBoxMap[name] = boxId.ToInt32();
}

void BattleActivityEtcRwdCfgData::LoadStageRewards() {
    const auto activities = ReadObject(kStageRewardFile);
    _rewardStageDic.clear();
    _stageRewardDetail.clear();
    for (const auto& [activity, stagesValue] : *activities) {
        const auto stages = stagesValue.AsDict();
        if (!stages)
            throw engine::FormatError("The stages of " + activity + " are no object");
        std::vector<std::int32_t> list;
        for (const auto& [stageKey, rewards] : *stages) {
            const auto stage = engine::NumberParse::TryParseInt32(stageKey);
            if (!stage)
                throw engine::FormatError("A stage of " + activity + " is no number: " + stageKey);
            // Listed before its rewards are looked at: a stage whose rewards are no object still
            // appears in GetRewardStageList, while GetStageRewardDetail gives null for it.
            list.push_back(*stage);
            const auto entries = rewards.AsDict();
            if (!entries)
                continue;
            // A stage pays one reward; when a designer wrote several, the last one stands.
            for (const auto& [code, amount] : *entries)
                _stageRewardDetail[StageKey(activity, *stage)] = RewardContentItem(code + ":" + amount.ToString());
        }
        _rewardStageDic[activity] = std::move(list);
    }
}

void BattleActivityEtcRwdCfgData::LoadTickets() {
    const auto tickets = ReadObject(kTicketFile);
    _ticketDataDic.clear();
    for (const auto& [mode, rowValue] : *tickets) {
        const auto row = rowValue.AsDict();
        if (!row)
            throw engine::FormatError("The ticket of " + mode + " is no object");
        const engine::Value* price = row->Find("pri");
        // The price is the one mandatory field of a ticket, and it must be a string; a bare number
        // aborts the load.
        if (price == nullptr || !price->Is<std::string>())
            throw engine::FormatError("The ticket of " + mode + " has no price");
        GameTicketItem ticket;
        const engine::Value* firstFree = row->Find("ff");
        // Only a value of 1 grants the free first entry; an absent field, 0, 2 or text that is no
        // number all mean false.
        ticket.firstFree = firstFree != nullptr && firstFree->TryToInt32().value_or(0) == 1;
        ticket.price = CfgDataUtils::ParseResCost(price->Get<std::string>(), ':');
        // The whole row is kept beside the parsed fields, so that Param can read further keys of a
        // mode without a member for each.
        ticket.oriParam = rowValue;
        _ticketDataDic[mode] = std::move(ticket);
    }
}

// The pointer leads into the table's own map, so it must not be kept across a reload, which clears
// that map. The ticket getters hand out pointers under the same rule.
const RewardContentItem* BattleActivityEtcRwdCfgData::GetStageRewardDetail(std::string_view activityName,
                                                                           std::int32_t stage) const {
    const auto it = _stageRewardDetail.find(StageKey(activityName, stage));
    return it == _stageRewardDetail.end() ? nullptr : &it->second;
}

const std::vector<std::int32_t>& BattleActivityEtcRwdCfgData::GetRewardStageList(std::string_view activityName) {
    const auto it = _rewardStageDic.find(activityName);
    if (it != _rewardStageDic.end())
        return it->second;
    // The caller gets a reference, so an unknown activity needs a list that outlives the call: an
    // empty one is stored under its name and found again next time. This insertion is why the
    // method is not const.
    return _rewardStageDic.emplace(std::string(activityName), std::vector<std::int32_t>{}).first->second;
}

std::int32_t BattleActivityEtcRwdCfgData::GetActivityBoxId(std::string_view activityName) const {
    const auto it = _actBoxMap.find(activityName);
    return it == _actBoxMap.end() ? -1 : it->second;
}

const GameTicketItem* BattleActivityEtcRwdCfgData::GetGameTicketItem(std::string_view modeName) const {
    const auto it = _ticketDataDic.find(modeName);
    return it == _ticketDataDic.end() ? nullptr : &it->second;
}

const GameTicketItem* BattleActivityEtcRwdCfgData::GetTicketByActMode(ActMode mode) const {
    // The member's name is the key in the ticket file, so ActMode::C_2v2 looks up "C_2v2".
    // Renaming a member without its row would make this return null.
    return GetGameTicketItem(MemberName(mode));
}

const GameTicketItem* BattleActivityEtcRwdCfgData::GetTicketByGameMode(GameMode mode) const {
    return GetGameTicketItem(MemberName(mode));
}

} // namespace Zarn
