// The plane character methods: developing a slot (a random draw that waits until it is taken or
// given up), activating the sub slots one after another, and locking a slot's character. Prices
// are the client's own tables, paid through the wallet, so a shortfall is covered with diamonds;
// a refused call changes nothing, and a repeated one is refused before anything is paid.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/planes/server_plane_chars.h"
#include "services/game/store/server_wallet.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"

#include <algorithm>
#include <random>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kSlots = 4;
constexpr const char* kNone = "0";

std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(Random());
}

struct SlotCall {
    std::string planeCode;
    std::int32_t slot;
};

/// The plane and slot of the call: the plane must be the player's, the slot one of the four.
SlotCall ReadSlot(GameCall& call, std::int32_t lowest) {
    SlotCall read{call.TextArg(0), call.Int32Arg(1)};
    OwnedPlanes::Require(call.Player(), read.planeCode);
    if (read.slot < lowest || read.slot >= kSlots)
        Fail(GameCode::kDataError, "no character slot " + std::to_string(read.slot));
    return read;
}

/// A level of the row's quality that the plane's class can reach.
std::int32_t RollLevel(const PlaneCharacter& row, PlaneCategory category) {
    const auto misc = CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>();
    std::int32_t min = 1;
    std::int32_t max = 1;
    misc->GetPlaneCharQualityMinMaxLevel(row.CharQuality, min, max);
    max = std::max(min, std::min(max, misc->GetPlaneCanGetCharMaxLevel(category)));
    return std::uniform_int_distribution<std::int32_t>(min, max)(Random());
}

/// What one development of the slot gives. The exclusive slot keeps the plane's own character; a
/// locked sub slot keeps its character's type and draws its quality and level again; any other sub
/// slot draws a type the plane does not hold in its other slots, in the table's order of types.
PlaneCharacterCfgData::Row Roll(const ServerPlaneChars& chars, const SlotCall& at, const engine::ValueDict& record,
                                bool locked) {
    const auto table = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>();
    if (at.slot == 0) {
        auto own = table->GetPlaneExclusiveChar(at.planeCode);
        if (own == nullptr)
            Fail(GameCode::kDataError, "plane " + at.planeCode + " has no character of its own");
        return own;
    }
    const PlaneCategory category = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(at.planeCode);
    const auto candidates =
        table->GetPlaneSubCharacters(at.planeCode, category, chars.HeldTypes(at.planeCode, at.slot));
    const std::string current = ServerPlaneChars::IdOf(record);
    if (locked && current != kNone) {
        const std::string type = PlaneCharacterCfgData::GetTypeIdByFullTypeId(current);
        for (const auto& [typeId, rows] : candidates) {
            if (typeId == type)
                return rows[Pick(rows.size())];
        }
        return table->GetPlaneCharacterByFullTypeId(current);
    }
    if (candidates.empty())
        Fail(GameCode::kDataError, "plane " + at.planeCode + " has no character left to draw");
    const auto& rows = candidates[Pick(candidates.size())].second;
    return rows[Pick(rows.size())];
}

void Development(GameCall& call) {
    const SlotCall at = ReadSlot(call, 0);
    const bool askedLocked = call.BoolArg(2);
    ServerPlaneChars chars(call.Player());
    const engine::ValueDict record = chars.Slot(at.planeCode, at.slot);
    if (chars.Pending(at.planeCode, at.slot).Count() > 0)
        Fail(GameCode::kDataError, "slot " + std::to_string(at.slot) + " has a result waiting to be taken or given up");
    const bool locked = at.slot > 0 && ServerPlaneChars::LockedOf(record);
    if (askedLocked != locked)
        Fail(GameCode::kDataError, "the lock of slot " + std::to_string(at.slot) + " is not as the request says");
    std::vector<ResCost> costs = PlaneCharacterMiscCfgData::GetDevPlaneCharRequireResList(at.planeCode);
    if (locked) {
        const auto extra = PlaneCharacterMiscCfgData::GetLockPlaneCharRequireResList(at.planeCode);
        costs.insert(costs.end(), extra.begin(), extra.end());
    }
    ServerWallet(call).Pay(costs, true);
    const auto row = Roll(chars, at, record, locked);
    engine::ValueDict result;
    result.Set("id", row->CharFullTypeId);
    result.Set("lv", RollLevel(*row, CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(at.planeCode)));
    chars.SetPending(at.planeCode, at.slot, std::move(result));
    chars.CountDevelopment(at.planeCode, at.slot);
    chars.Write(call);
}

/// The waiting result of the slot; fails when there is none.
engine::ValueDict RequirePending(const ServerPlaneChars& chars, const SlotCall& at) {
    engine::ValueDict pending = chars.Pending(at.planeCode, at.slot);
    if (pending.Count() == 0)
        Fail(GameCode::kDataError, "slot " + std::to_string(at.slot) + " has no result waiting");
    return pending;
}

void Replace(GameCall& call) {
    const SlotCall at = ReadSlot(call, 0);
    ServerPlaneChars chars(call.Player());
    const engine::ValueDict record = chars.Slot(at.planeCode, at.slot);
    const engine::ValueDict pending = RequirePending(chars, at);
    const bool keepLock = at.slot > 0 && ServerPlaneChars::IdOf(record) != kNone && ServerPlaneChars::LockedOf(record);
    chars.SetSlot(
        at.planeCode, at.slot,
        ServerPlaneChars::Record(ServerPlaneChars::IdOf(pending), ServerPlaneChars::LevelOf(pending), keepLock));
    chars.ClearPending(at.planeCode, at.slot);
    chars.Write(call);
}

void Giveup(GameCall& call) {
    const SlotCall at = ReadSlot(call, 0);
    ServerPlaneChars chars(call.Player());
    chars.Slot(at.planeCode, at.slot);
    RequirePending(chars, at);
    chars.ClearPending(at.planeCode, at.slot);
    chars.Write(call);
}

void ActivateSubSlot(GameCall& call) {
    const SlotCall at = ReadSlot(call, 1);
    ServerPlaneChars chars(call.Player());
    const std::int32_t active = chars.ActiveSlots(at.planeCode);
    if (at.slot < active)
        Fail(GameCode::kDataError, "slot " + std::to_string(at.slot) + " is active already");
    if (at.slot > active)
        Fail(GameCode::kFuncUnlock, "slot " + std::to_string(at.slot - 1) + " is not active yet");
    if (ServerPlaneChars::IdOf(chars.Slot(at.planeCode, at.slot - 1)) == kNone)
        Fail(GameCode::kFuncUnlock, "slot " + std::to_string(at.slot - 1) + " holds no character yet");
    if (at.slot == 1 && ServerPlaneChars::TechProgress(call.Player(), at.planeCode) <
                            CfgDataCollection::GetMiscCfgData()->UnlockCharRequireTechProgressSloat1())
        Fail(GameCode::kFuncUnlock, "the technology of " + at.planeCode + " is not far enough for slot 1");
    ServerWallet(call).Pay(PlaneCharacterMiscCfgData::GetUnlockCharRequireResList(at.planeCode, at.slot), true);
    chars.AddSlot(at.planeCode, ServerPlaneChars::Record(kNone, 1, false));
    chars.Write(call);
}

void SetLocked(GameCall& call) {
    const SlotCall at = ReadSlot(call, 1);
    const bool locked = call.BoolArg(2);
    ServerPlaneChars chars(call.Player());
    engine::ValueDict record = chars.Slot(at.planeCode, at.slot);
    if (ServerPlaneChars::IdOf(record) == kNone)
        Fail(GameCode::kDataError, "slot " + std::to_string(at.slot) + " holds no character to lock");
    if (ServerPlaneChars::LockedOf(record) == locked)
        Fail(GameCode::kDataError,
             "slot " + std::to_string(at.slot) + (locked ? " is locked already" : " is not locked"));
    record.Set("lk", locked ? 1 : 0);
    chars.SetSlot(at.planeCode, at.slot, std::move(record));
    chars.Write(call);
}

const GameMethod kDevelopment("PlaneCharLogic:Development", &Development);
const GameMethod kReplace("PlaneCharLogic:Replace", &Replace);
const GameMethod kGiveup("PlaneCharLogic:Giveup", &Giveup);
const GameMethod kActivateSubSlot("PlaneCharLogic:ActivateSubSlot", &ActivateSubSlot);
const GameMethod kSetLocked("PlaneCharLogic:SetLocked", &SetLocked);

} // namespace
} // namespace Zarn::Services
