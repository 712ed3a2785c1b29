/*
 * Runs a notice that counts down to the nearest territory battle still waiting to start and offers
 * the way to it. OnBringIn picks the region and turns the remaining seconds into a deadline on the
 * game clock, which OnFrame counts down before hiding the notice. Agreeing checks that region's
 * status again, then opens the territory page directly or, if the player is in a group, through a
 * dialog that leaves the group first.
 */
#include "game/world/territory/pages/territory_notice_tips.h"

#include "engine/scene/time.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_utils.h"

namespace ZarnGUI {

namespace {

constexpr const char* kTerritoryPage = "TerritoryPage";

/// What the player's pre-battle group is for, in the words of its page.
std::string GroupKind(const Zarn::Realtime::Group& group) {
    // The friendly flag wins over the mode: a friendly group with ActMode 2 is still named by
    // TeamBattleTitle.
    if (group.IsFriendlyBattle)
        return Zarn::LanguageManager::GetValue("TeamBattleTitle");
    if (group.ActMode != 0)
        return Zarn::LanguageManager::GetValue("ClassChallenge");
    return Zarn::LanguageManager::GetValue("GroupBattle");
}

} // namespace

void Territory_NoticeTips::OnBringIn() {
    double seconds = 0.0;
    _regionId = Zarn::TerritoryUtils::GetNearestWaitBattleTerritoryBattle(seconds);
    _battleTm = 0.0;
    // With no region found the deadline stays 0, so OnFrame sees no time left and hides the
    // notice.
    if (_regionId <= 0)
        return;
    _battleTm = engine::Time::GameTime() + seconds;
    _lastRefreshTm = _battleTm;
    // The time shows from the first frame, then changes once a second.
    _privateLeftTimeProperty.SetValue(Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1));
}

void Territory_NoticeTips::OnFrame() {
    AbstractPage::OnFrame();
    if (!Shown)
        return;
    const double left = _battleTm - engine::Time::GameTime();
    if (left <= 0.0) {
        Hide(true);
        return;
    }
    if (_lastRefreshTm - left < 1.0)
        return;
    // Keeps the seconds left at this change, so after one at 42.3 the text next changes at 41.3 or
    // just below.
    _lastRefreshTm = left;
    _privateLeftTimeProperty.SetValue(Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
}

void Territory_NoticeTips::OnTapDisagree() {
    Hide(true);
}

// Static, so the dialog's capture-free callbacks can call it after this notice is hidden.
void Territory_NoticeTips::GoToTerritoryPage() {
    PageMgr::ShowBasePage(kTerritoryPage);
}

void Territory_NoticeTips::OnTapAgree() {
    // A failed check leaves the notice up; every later path ends by hiding it.
    if (!PageHepler::CheckReputation())
        return;
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    const auto status =
        Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->GetTerritoryBattleStatus(user.TeamId(), _regionId);
    // The battle may have moved on while the notice was showing.
    if (status != Zarn::TerritoryBattleStatus::WaitBattle) {
        TipsMgr::Inst()->Create("JoinEmpireWarFailed", engine::Color::Clear());
    } else if (!PageMgr::IsPageActive(kTerritoryPage)) {
        const Zarn::Realtime::Group* group =
            Zarn::Realtime::GroupMgr::Exist() ? Zarn::Realtime::GroupMgr::Inst()->CurrentGroup.get() : nullptr;
        if (group == nullptr) {
            GoToTerritoryPage();
        } else {
            DialogPage::Show(
                "Tip",
                Zarn::LanguageManager::GetValue("ForwardToEmpireWarConfirmMsg", engine::Value(GroupKind(*group))), "",
                "Cancel", DialogPage::Handler(), "Ok", DialogPage::Handler([] {
                    // The answer can come much later, so the manager is looked up again and no
                    // group pointer is captured.
                    if (!Zarn::Realtime::GroupMgr::Exist())
                        return;
                    // Once the group is left, whatever its answer, the player is on his way.
                    Zarn::Realtime::GroupMgr::Inst()->LeaveGroup(false).Then(
                        [](const engine::Task<Zarn::Realtime::CommandResult>&) { GoToTerritoryPage(); });
                }));
        }
    }
    Hide(true);
}

} // namespace ZarnGUI
