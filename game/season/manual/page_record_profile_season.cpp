// The season manual's answers of the page records, which need the season manual's own record.
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/season/season_manual_profile.h"

namespace Zarn {
namespace {

constexpr std::int32_t kTreasureOpenIndex = 5;

} // namespace

bool PageRecordProfile::NeedShowTreasureOpen() const {
    if (!GameFuncMgr::IsSeasonManualUnlock())
        return false;
    const auto record = ProfileMgr::Get<SeasonManualProfile>();
    return record->IsTreasureOpen() && _seasonManualTreasureOpenId < record->GetSeasonId();
}

void PageRecordProfile::SyncTreasureOpenRecord() {
    _seasonManualTreasureOpenId = ProfileMgr::Get<SeasonManualProfile>()->GetSeasonId();
    SyncToServer(kTreasureOpenIndex);
}

} // namespace Zarn
