/*
 * Turns the server's chest record into a map of slots and answers questions about it. Load
 * rebuilds _chestDic from the JSON text; a slot counts as owned when it has an entry there. The
 * request methods only send a call and change nothing here, so a slot shows the outcome once a
 * later Load brings it. The simulate methods write a chest straight into a slot's object and raise
 * the draw counter, and both changes last until the next Load.
 */
#include "game/chests/battle_chest_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"

#include <cmath>

namespace Zarn {
namespace {

using Scope = SGData::DataScope;

// A missing key, a null value and a value that gives no 32-bit integer all read as 0, so an
// incomplete record does not stop the load.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || value->IsNone())
        return 0;
    return value->TryToInt32().value_or(0);
}

bool IsExtra(const std::string& slotId) {
    for (const char* extra : BattleChestProfile::EXTRA_SLOTS) {
        if (slotId == extra)
            return true;
    }
    return false;
}

} // namespace

// Chests are built as new objects, so a pointer got from GetBattleChest before a load keeps the
// old data afterwards. The read stops at the first entry that throws: what was read before it
// stays, the rest is absent, and the error is logged together with the text.
void BattleChestProfile::Load(const std::optional<std::string>& jsonContent) {
    _chestDic.clear();
    _extraAddUpProbDic.clear();
    _nextChestOrdId = 0;
    _firstWoodChest = 0;
    try {
        if (const auto root = ParseOrNone(jsonContent).AsDict()) {
            _nextChestOrdId = IntOf(*root, "nd");
            _firstWoodChest = IntOf(*root, "fwc");
            _ownKeyAmt = IntOf(*root, "kc");
            if (const engine::Value* ep = root->Find("ep"); ep != nullptr && ep->AsDict()) {
                for (const auto& [key, value] : *ep->AsDict()) {
                    const auto id = engine::NumberParse::TryParseInt32(key);
                    if (!id)
                        throw std::runtime_error("\"ep\" key " + key + " is not an integer");
                    // Rounded, not cut: 2.7 becomes 3. Halves go to the even neighbour in the
                    // default rounding mode, so 2.5 becomes 2.
                    _extraAddUpProbDic[*id] = static_cast<std::int32_t>(std::nearbyint(value.ToDouble()));
                }
            }
            if (const engine::Value* slots = root->Find("slots"); slots != nullptr && slots->AsDict()) {
                for (const auto& [slotId, value] : *slots->AsDict()) {
                    const auto fields = value.AsDict();
                    if (fields == nullptr)
                        throw std::runtime_error("slot " + slotId + " is not an object");
                    auto chest = std::make_shared<BattleChest>(slotId);
                    chest->SetState(static_cast<BattleChestState>(IntOf(*fields, "st")));
                    if (chest->RealtimeState() == BattleChestState::Empty)
                        SGData::Put(MarkerKey(slotId), engine::Value(0), Scope::Game);
                    else if (SGData::HasKey(MarkerKey(slotId), Scope::Scene))
                        SGData::GetDataDic(Scope::Game).Remove(MarkerKey(slotId));
                    chest->league = IntOf(*fields, "lg");
                    chest->chestId = IntOf(*fields, "q");
                    const engine::Value* start = fields->Find("tm");
                    chest->startTime = start != nullptr && start->IsNumber() ? start->ToDouble() : 0.0;
                    chest->sustain = IntOf(*fields, "sn");
                    chest->waitTime = IntOf(*fields, "wt");
                    chest->missionLev = IntOf(*fields, "ml");
                    _chestDic[slotId] = std::move(chest);
                }
            }
        }
    } catch (const std::exception& failure) {
        engine::Log::Error("战斗宝箱存档出错 :" + jsonContent.value_or(""));
        engine::Log::Error(failure.what());
    }
    // Runs after a failed read as well, and gives a fixed slot a marker of 0 only if it has
    // neither a record nor a marker yet, so an existing marker keeps its value.
    for (const char* slot : FIXED_SLOTS) {
        if (!Owns(slot) && !SGData::HasKey(MarkerKey(slot), Scope::Game))
            SGData::Put(MarkerKey(slot), engine::Value(0), Scope::Game);
    }
}

// Four fixed slots plus one for s5 make 5; once s5 is owned, s6 joins and the count is 6. It stays
// 6 when s6 is owned too.
std::int32_t BattleChestProfile::SlotCount() const {
    return static_cast<std::int32_t>(FIXED_SLOTS.size()) + 1 + (Owns(EXTRA_SLOTS[0]) ? 1 : 0);
}

// The order matters to GetEmptyChest, which takes the first empty slot it meets. With records for
// s2 and s5 alone the list is s1, s2, s3, s4, s5.
std::vector<std::string> BattleChestProfile::GetAllSlots() const {
    std::vector<std::string> slots(FIXED_SLOTS.begin(), FIXED_SLOTS.end());
    for (const char* extra : EXTRA_SLOTS) {
        if (Owns(extra))
            slots.emplace_back(extra);
    }
    return slots;
}

std::shared_ptr<BattleChest> BattleChestProfile::GetBattleChest(const std::string& slotId) {
    if (const auto found = _chestDic.find(slotId); found != _chestDic.end())
        return found->second;
    // No entry may be made for an extra slot without a record: Owns would then take it as bought,
    // and SlotCount and GetAllSlots could grow.
    if (IsExtra(slotId))
        return nullptr;
    bool fixed = false;
    for (const char* slot : FIXED_SLOTS)
        fixed = fixed || slotId == slot;
    if (!fixed)
        return nullptr;
    auto chest = std::make_shared<BattleChest>(slotId);
    // Stored, so later calls return the same object and a chest simulated into it stays in the
    // slot.
    _chestDic[slotId] = chest;
    return chest;
}

bool BattleChestProfile::IsAnyOneCountingDown() const {
    for (const auto& [slot, chest] : _chestDic) {
        if (chest->IsCountingDown())
            return true;
    }
    return false;
}

bool BattleChestProfile::IsAnyOneInWaitingQueue() const {
    for (const auto& [slot, chest] : _chestDic) {
        if (chest->IsWaiting())
            return true;
    }
    return false;
}

// A ten-minute span just begun costs a full diamond: 600 seconds give 1, 601 give 2, and 0 or less
// gives 0.
std::int32_t BattleChestProfile::AdvancePriceOf(double secondsLeft) {
    if (secondsLeft <= 0.0)
        return 0;
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(secondsLeft) / 600.0F));
}

std::int32_t BattleChestProfile::GetAdvancePrice(const std::string& slotId) {
    const auto chest = GetBattleChest(slotId);
    if (chest == nullptr || chest->RealtimeState() == BattleChestState::Empty)
        return 0;
    return AdvancePriceOf(chest->Time2Finish());
}

void BattleChestProfile::UnlockSlot(const std::string& slotId) {
    Client::BlockedRequest("BattleChestLogic:PurchaseBattleChestSlot", {engine::Value(slotId)});
}

engine::Task<JsonRPCResult> BattleChestProfile::UnlockChest(const std::string& slotId) {
    return Client::BlockedRequest("BattleChestLogic:UnlockBattleChest", {engine::Value(slotId)});
}

engine::Task<JsonRPCResult> BattleChestProfile::JoinUnlockQueue(const std::string& slotId) {
    return Client::BlockedRequest("BattleChestLogic:JoinUnlockQueue", {engine::Value(slotId)});
}

engine::Task<JsonRPCResult> BattleChestProfile::OpenChest(const std::string& slotId, bool useKey) {
    // The key-opening step of the tutorial opens its chest through a method of its own for a while.
    const char* method = KVRepLite::IsKeyActive("BlockOpenChestRequest") ? "BattleChestLogic:OpenBattleChestInTutorial"
                                                                         : "BattleChestLogic:OpenBattleChest";
    return Client::BlockedRequest(method, {engine::Value(slotId), engine::Value(useKey)});
}

// A fixed slot without a record counts as empty too, because GetBattleChest creates an empty chest
// for it.
std::shared_ptr<BattleChest> BattleChestProfile::GetEmptyChest() {
    for (const std::string& slot : GetAllSlots()) {
        const auto chest = GetBattleChest(slot);
        if (chest != nullptr && chest->RealtimeState() == BattleChestState::Empty)
            return chest;
    }
    return nullptr;
}

std::shared_ptr<BattleChest> BattleChestProfile::SimulateGenerateBattleChest(std::int32_t leagueLevel,
                                                                             std::int32_t randomValue,
                                                                             const std::string& battleTag,
                                                                             std::int32_t missionId) {
    SetDirty();
    const auto chest = GetEmptyChest();
    if (chest == nullptr)
        return nullptr;
    std::int32_t chestId = 0;
    // Mission 1 with the tag "other" skips the table: the id is 201 while either counter is 0 and
    // 202 once neither is. Other battles draw from the table, with the counter as it stands before
    // this chest is added.
    if (missionId == 1 && battleTag == "other")
        chestId = _nextChestOrdId == 0 || _firstWoodChest == 0 ? FIRST_WOODEN_CHEST : WOODEN_CHEST;
    else
        chestId = CfgDataCollection::GetTextCfg<ChestCfgData>()->CalcBattleChestId(_nextChestOrdId, randomValue,
                                                                                   _extraAddUpProbDic, battleTag);
    return SimulateGenerateBattleChest(chest, chestId, leagueLevel);
}

// Overwrites the chest in place, so a chest taken from the map changes there as well. A null
// chest, which GetEmptyChest gives when no slot is empty, returns before the counter moves, so the
// counter rises only for a chest really placed.
std::shared_ptr<BattleChest> BattleChestProfile::SimulateGenerateBattleChest(std::shared_ptr<BattleChest> chest,
                                                                             std::int32_t rewardChestId,
                                                                             std::int32_t leagueLevel) {
    if (chest == nullptr)
        return nullptr;
    chest->SetState(BattleChestState::Got);
    chest->league = leagueLevel;
    chest->chestId = rewardChestId;
    chest->startTime = 0.0;
    chest->sustain = CfgDataCollection::GetTextCfg<ChestCfgData>()->GetUnlockSustain(rewardChestId);
    chest->waitTime = 0;
    ++_nextChestOrdId;
    return chest;
}

std::shared_ptr<BattleChest> BattleChestProfile::GetDesignatedBattleChest(std::int32_t chestId) {
    return SimulateGenerateBattleChest(GetEmptyChest(), chestId, 0);
}

} // namespace Zarn
