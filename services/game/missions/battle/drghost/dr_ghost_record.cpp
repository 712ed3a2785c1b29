/*
 * Keeps one part of a stored profile key in memory: the constructor copies it out, the methods
 * check and change the copy, and only Save puts it back, so a caller that leaves out Save loses
 * the change. The boxLevel value links the steps: RecordRun sets it to 1 or more, SpendAttack
 * refuses while it is 0 or more, and TakeBox hands it out and puts back -1.
 */
#include "services/game/missions/battle/drghost/dr_ghost_record.h"

#include "services/game/game_call.h"
#include "services/game/missions/battle/drghost/dr_ghost_boards.h"
#include "services/game/profile_json.h"
#include "services/server_context.h"

#include "engine/base/value.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr const char* kProfileKey = "ActivityMode";
constexpr const char* kPart = "DrGhost";

/// The client's record read from the stored part, for its pool arithmetic.
GM_DrGhostProfile AsProfile(const engine::ValueDict& part) {
    GM_DrGhostProfile record;
    record.LoadProfile(&part);
    return record;
}

} // namespace

DrGhostRecord::DrGhostRecord(GameCall& call) : _call(call) {
    const engine::ValueDict all = ProfileJson::ReadObject(call.Player().profile, kProfileKey);
    if (const auto part = DataUtil::TryGetDictionary(&all, kPart))
        _part = *part;
    if (!_part.Contains("boxLevel"))
        _part.Set("boxLevel", -1);
}

void DrGhostRecord::SpendAttack() {
    const std::int32_t level = CfgDataCollection::GetExpCfgData()->GetLevel(_call.Player().profile.At("Exp").ToInt32());
    if (level < CfgDataCollection::GetMiscCfgData()->UnlockDrGhost())
        Fail(kLocked, "Dr Ghost is not open at this level");
    if (DataUtil::TryGetInt(_part, "boxLevel", -1) >= 0)
        Fail(kChestWaiting, "the Dr Ghost chest waits to be received");
    const double now = static_cast<double>(_call.Server().Clock().NowSeconds());
    GM_DrGhostProfile record = AsProfile(_part);
    const std::int32_t pool = CfgDataCollection::GetTextCfg<DrGhostCfgData>()->AttackTimes();
    // With a pool of 3 and 2 attacks counted at this moment, 3 - 2 leaves 1 and the battle may
    // begin; with 3 counted it is refused.
    if (pool - record.GetAttackTimesAt(now) < 1)
        Fail(kNoAttackLeft, "no Dr Ghost attack is left");
    record.RecordAttackAt(now);
    _part.Set("tms", record.AttackCount());
    _part.Set("cst", record.CoolingStartTime());
}

void DrGhostRecord::RecordRun(std::int32_t wave, std::int32_t seconds) {
    const auto waves = CfgDataCollection::GetTextCfg<DrGhostMissionCfgData>();
    // A wave past the table counts as its last: 45 becomes 30 where MaxWave is 30. Wave 0 leaves
    // neither a board entry nor a chest.
    wave = std::clamp(wave, 0, waves->MaxWave());
    _part.Set("wav", std::max(DataUtil::TryGetInt(_part, "wav"), wave));
    if (wave < 1)
        return;
    DrGhostBoards::Record(_call, wave, std::max(seconds, 0));
    const DrGhostMissionWave* reached = waves->GetWaveData(wave);
    // A wave without data, or with a level below 1, still leaves a level 1 chest.
    _part.Set("boxLevel", std::max(reached != nullptr ? reached->boxLevel : 1, 1));
}

std::int32_t DrGhostRecord::TakeBox() {
    const std::int32_t level = DataUtil::TryGetInt(_part, "boxLevel", -1);
    if (level < 0)
        Fail(kNoChest, "no Dr Ghost chest waits");
    _part.Set("boxLevel", -1);
    return level;
}

void DrGhostRecord::Save() {
    // The key is read afresh so that its other parts, with changes made to them since the
    // constructor ran, are kept.
    engine::ValueDict all = ProfileJson::ReadObject(_call.Player().profile, kProfileKey);
    all.Set(kPart, engine::Value(std::make_shared<engine::ValueDict>(_part)));
    ProfileJson::Write(_call, kProfileKey, std::move(all));
}

} // namespace Zarn::Services
