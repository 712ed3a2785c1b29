/*
 * Shows one battle group's region, countdown and seats. OnBringIn looks the group up by the
 * "groupId" parameter and fills the fixed texts once, while OnFrame fetches the group afresh by
 * the stored id and rewrites the seats each shown frame, so members who join or leave appear
 * without an event. Both write to StandardModel and do nothing without it.
 */
#include "game/world/territory/battle/pages/pop_page_tb_group_detail.h"

#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/data/real_territory_cfg_data.h"

#include <cmath>

namespace ZarnGUI {

void PopPage_TBGroupDetail::OnCreate() {
    if (!StandardModel)
        return;
    StandardModel->SetIsTerritory(true);
    StandardModel->SetBlackBG(true);
}

void PopPage_TBGroupDetail::OnBringIn() {
    // No countdown of zero or more equals -1, so a reopened page writes its time anew on the first
    // frame.
    _lastLeft = -1;
    if (!StandardModel)
        return;
    StandardModel->SetTitle(Zarn::LanguageManager::GetValue("EmpireWar"));
    _groupId = Param.TryGet<std::string>("groupId", std::string());
    const auto group = Zarn::TBGroupMgr::Exist() ? Zarn::TBGroupMgr::Inst()->GetGroup(_groupId) : nullptr;
    // An unknown group leaves only the title set; OnFrame then hides the page.
    if (!group)
        return;
    const auto row =
        Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>()->GetTerritoryCfgItem(group->TerritoryId);
    if (!row)
        return;
    StandardModel->SetTerritoryIcon(Zarn::UIDataUtils::GetCityIcon(row->level));
    std::int32_t level = 0;
    // The region and its grade stand on the page's dark plate, in the level's pale shade.
    StandardModel->SetTerritoryName(Zarn::UIDataUtils::FormatRegionDeepClr(
        row->level, Zarn::LocalizeUtils::GetTerritoryLevAndName(group->TerritoryId, level)));
    StandardModel->SetPlaneLimit(
        Zarn::UIDataUtils::FormatRegionDeepClr(row->level, Zarn::LocalizeUtils::GetTerritory2PlaneLev(row->level)));
}

void PopPage_TBGroupDetail::OnFrame() {
    if (!Shown || !StandardModel)
        return;
    const auto group = Zarn::TBGroupMgr::Exist() ? Zarn::TBGroupMgr::Inst()->GetGroup(_groupId) : nullptr;
    if (!group) {
        Hide(true);
        return;
    }
    // Rounded up, so 9.2 seconds read 10 and 0 appears only once the battle time is reached. The
    // text is formatted again only when the whole number changes, and a passed time is shown as 0.
    const auto left = static_cast<std::int32_t>(
        std::ceil(static_cast<double>(group->BattleTime) - Zarn::TimeManager::InstAC()->ServerTimestamp()));
    if (left != _lastLeft) {
        StandardModel->SetLeftTm(
            Zarn::TimeFormatter::FormatTime(std::max(left, 0), Zarn::TimeFormatter::TimeUnitType::t1));
        _lastLeft = left;
    }
    auto& rows = StandardModel->ItemList();
    int index = 0;
    const std::int32_t team = Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->TeamId();
    if (const auto* members = group->GetActorProperties(team))
        for (const auto& member : *members)
            Zarn::UIBindingHelper::GetItem(index++, rows)
                ->SetUpWithMode(member.key, member.value.AsDict(), group.get(), Zarn::Camp::Null);
    // The index carries on from the members: with four seats and two members, rows 0 and 1 are
    // taken and rows 2 and 3 become free seats.
    for (; index < group->SingleCampMaxCount; ++index)
        Zarn::UIBindingHelper::GetItem(index, rows)
            ->SetUpWithMode(std::nullopt, nullptr, static_cast<Zarn::Realtime::IGroup*>(group.get()), Zarn::Camp::Null);
    // Rows left over from a larger group are dropped last.
    PageHepler::RemoveMoreoutItem(group->SingleCampMaxCount, &rows);
}

} // namespace ZarnGUI
