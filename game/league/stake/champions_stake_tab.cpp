/*
 * Runs the part of a stake tab's life that its subclasses share. Bringing the tab in stores the
 * season, lets the subclass fill itself, starts the one-second tick and subscribes to group
 * updates; dismissing it undoes the last two. Profile and group updates both end in the subclass's
 * Refresh.
 */
#include "game/league/stake/champions_stake_tab.h"

#include "engine/scene/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group_mgr.h"

namespace ZarnGUI {

void ChampionsStakeTab::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void ChampionsStakeTab::OnBringIn() {
    // Must come before ShowTab and the ticking, since both read the season in the subclasses.
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem");
    ShowTab();
    StartRoutine(SecondTicks());
    Zarn::CLGroupMgr::OnGroupUpdateEvent.Add({this, &ChampionsStakeTab::OnGroupUpdate});
    // The stakes afresh: a series may have settled since they were last asked.
    Zarn::ChampionsLeagueProfile::SyncStakeInfos(nullptr);
}

void ChampionsStakeTab::OnDismiss(bool destroyed) {
    // The tick loop has no exit of its own, so stopping it here is what ends it.
    StopAllRoutines();
    Zarn::CLGroupMgr::OnGroupUpdateEvent.Remove({this, &ChampionsStakeTab::OnGroupUpdate});
    AbstractPage::OnDismiss(destroyed);
}

void ChampionsStakeTab::OnProfileUpdated() {
    Refresh();
}

void ChampionsStakeTab::OnGroupUpdate() {
    Refresh();
}

engine::Routine ChampionsStakeTab::SecondTicks() {
    while (true) {
        RefershPerSecond();
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

engine::ContentSizeFitter* ChampionsStakeTab::ContentFitter(engine::ScrollRect* scroll) {
    engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    return content != nullptr ? content->GetGameObject().GetComponent<engine::ContentSizeFitter>() : nullptr;
}

} // namespace ZarnGUI
