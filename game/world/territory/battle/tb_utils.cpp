/*
 * Decides whether a player may go on to a territory battle, and guards the way out while he is in
 * a battle group. CheckJoinRule and CheckPlane answer at once, so a caller stops on false. The
 * functions handed to CheckPlane and ExitTerritory may run later, from a dialog, or not at all if
 * the player backs out.
 */
#include "game/world/territory/battle/tb_utils.h"

#include "engine/base/number_parse.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/act_mode.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/data/territory_profile.h"

namespace Zarn {
namespace {

void Tip(const char* key) {
    if (ZarnGUI::TipsMgr* tips = ZarnGUI::TipsMgr::Inst())
        tips->Create(key, engine::Color::Clear());
}

} // namespace

std::int32_t TBUtils::GroupId2Region(const std::string& groupId) {
    // "a_7_12" is cut to "12" and gives 12; an id without "_" is parsed whole.
    const auto cut = groupId.rfind('_');
    const std::string last = cut == std::string::npos ? groupId : groupId.substr(cut + 1);
    return engine::NumberParse::TryParseInt32(last).value_or(0);
}

bool TBUtils::CheckJoinRule() {
    const auto team = ProfileMgr::TeamProfile();
    const std::int64_t joined = team ? team->Myself.RealyJoinTeamTime : 0;
    // The limit is ten hours: 32400 seconds after joining fails, exactly 36000 passes.
    if (TimeManager::InstAC()->ServerTimestamp() - static_cast<double>(joined) < kSenioritySeconds) {
        Tip("JoinEmpireWarFailedTip1");
        return false;
    }
    if (!GameFuncMgr::IsTerritoryModeOpen()) {
        Tip("EmpireWarLockTip1");
        return false;
    }
    return ZarnGUI::PageHepler::CheckReputation();
}

bool TBUtils::CheckPlane(std::int32_t regionId, std::function<void()> callback) {
    auto category = PlaneCategory::None;
    const auto territory = ProfileMgr::Get<TerritoryProfile>();
    if (territory && territory->GetUsefulPlane(regionId, category))
        return true;
    // `category` is whatever the failed lookup left in it, or None when there is no profile.
    ZarnGUI::PageHepler::ChoosePlane(GameMode::Territory, ActMode::None, category, "",
                                     [callback = std::move(callback)](std::string) { callback(); });
    return false;
}

void TBUtils::ExitTerritory(std::function<void()> action) {
    // Exist is asked first, so Inst is reached only when there is a manager.
    if (!TBGroupMgr::Exist() || !TBGroupMgr::Inst()->InGroup()) {
        action();
        return;
    }
    ZarnGUI::DialogPage::Show(
        "Tip", "QuitEmpireWarConfirmMsg", "", "Cancel", {}, "Ok",
        [action = std::move(action)] {
            // The action follows at once, without waiting for the result of leaving, which the
            // empty handler drops.
            TBGroupMgr::InstAC()->LeaveGroup().Then([](const engine::Task<Realtime::CommandResult>&) {});
            action();
        },
        true, true);
}

} // namespace Zarn
