/*
 * Fills the avatar tab with six groups of cells and keeps their marks, prices and clocks current.
 * CreateList builds the groups over several frames, then scrolls to a new avatar and sets
 * isCreated. After that, profile updates and each return to the tab go through RefreshSelect,
 * which refreshes all groups and starts a timer while an activity avatar runs. Scrolling to a new
 * avatar also stores the server's text as seen, which puts out the red dots.
 */
#include "game/social/profile/person_avatar.h"

#include "game/core/base/messenger.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/social/profile/avatar_profile.h"
#include "game/social/profile/pop_page_profile.h"
#include "game/ui/pages/marks/const_mark.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

// Names the timer for both InvokeRepeating and CancelInvoke, so the two have to use the same key.
constexpr const char* kPerSecond = "AvatarClocks";
/// Scrolling to a group leaves this much of the one above in view.
constexpr int kGroupOffset = 10;
constexpr int kActivityBorder = 1;

} // namespace

void Person_Avatar::SortByOrd(Rows& rows) {
    // Equal orders keep the table's order.
    std::vector<std::pair<std::size_t, std::shared_ptr<const Zarn::AvatarInfo>>> indexed;
    for (std::size_t i = 0; i < rows.size(); ++i)
        indexed.emplace_back(i, rows[i]);
    // std::sort does not keep equal elements in place, so the original index breaks ties: orders
    // 5, 2, 5 at indexes 0, 1, 2 come out as indexes 1, 0, 2.
    std::sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) {
        return a.second->ord != b.second->ord ? a.second->ord < b.second->ord : a.first < b.first;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = indexed[i].second;
}

Person_Avatar::Rows Person_Avatar::Group(Zarn::AvatarType type) const {
    // The call returns a new vector, so sorting it leaves the table's own order alone.
    Rows rows = avatarCfg->GetAllAvatarInfo(type);
    SortByOrd(rows);
    return rows;
}

void Person_Avatar::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    avatarCfg = Zarn::CfgDataCollection::Get<Zarn::AvatarCfgData>();
    StartRoutine(CreateList());
}

engine::Routine Person_Avatar::CreateList() {
    RefreshModel(Group(Zarn::AvatarType::Free), _privateFreeList, 0);
    RefreshModel(Group(Zarn::AvatarType::Recommend), _privateRecommendList, 0);
    // Each wait hands a frame back, so the cells are not all built at once.
    co_await engine::NextFrame{};
    RefreshModel(Group(Zarn::AvatarType::Advanced), _privateVipList, 0);
    co_await engine::NextFrame{};
    RefreshModel(Group(Zarn::AvatarType::Flag), _privateFlagList, 0);
    co_await engine::NextFrame{};
    RefreshSznMnlModel(Group(Zarn::AvatarType::SeasonManual), _privateSMList);
    co_await engine::NextFrame{};
    RefreshModel(Group(Zarn::AvatarType::Activity), _privateActList, kActivityBorder);
    co_await engine::NextFrame{};
    // Runs once the groups are filled, as it may scroll to any of them. OnBringIn makes the same
    // call but holds it back until isCreated is set.
    DirectToNewAvatar();
    isCreated = true;
    RefreshSelect();
}

void Person_Avatar::RefreshModel(const Rows& rows, Zarn::Collection<AvatarModel>& collection, int border) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), collection)->SetUp(rows[i]->id, border);
    PageHepler::RemoveMoreoutItem(static_cast<int>(rows.size()), &collection);
}

void Person_Avatar::RefreshSznMnlModel(const Rows& rows, Zarn::Collection<SeasonManualAvatarModel>& collection) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), collection)->SetUpSeason(rows[i]->id);
    PageHepler::RemoveMoreoutItem(static_cast<int>(rows.size()), &collection);
}

bool Person_Avatar::RefreshOwnState(Zarn::Collection<AvatarModel>& collection) {
    bool running = false;
    // The refresh stands left of the "or" on purpose: the other way round, the first running row
    // would keep the rows after it from being refreshed.
    for (const auto& row : collection.Items())
        running = row->RefreshOwnState() || running;
    return running;
}

void Person_Avatar::RefreshOwnSznMnlAvatar(Zarn::Collection<SeasonManualAvatarModel>& collection) {
    for (const auto& row : collection.Items())
        row->RefreshSeasonState();
}

void Person_Avatar::OnProfileUpdated() {
    RefreshSelect();
}

void Person_Avatar::OnBringIn() {
    if (isCreated)
        DirectToNewAvatar();
    if (auto* host = dynamic_cast<PopPage_Profile*>(ParentPage.Get()))
        host->SetBackButtonVisible(true);
    RefreshSelect();
}

void Person_Avatar::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void Person_Avatar::RefreshSelect() {
    RefreshOwnState(_privateFreeList);
    RefreshOwnState(_privateRecommendList);
    RefreshOwnState(_privateFlagList);
    RefreshOwnState(_privateVipList);
    RefreshOwnSznMnlAvatar(_privateSMList);
    // The list is refreshed before the flag is tested, so it happens even while the timer runs;
    // the flag then prevents a second timer. The results of the other groups are not used, so
    // their clocks do not start it.
    if (RefreshOwnState(_privateActList) && !_perSecRunning) {
        _perSecRunning = true;
        InvokeRepeating(kPerSecond, 1.0f, 1.0f, [this] { RefreshPerSec(); });
    }
}

void Person_Avatar::RefreshPerSec() {
    if (RefreshOwnState(_privateActList))
        return;
    // Reached once no activity avatar runs any more. Clearing the flag lets a later RefreshSelect
    // start the timer again.
    CancelInvoke(kPerSecond);
    _perSecRunning = false;
}

void Person_Avatar::DirectToNewAvatar() {
    // Has to come before SetOwnAvatar below: once the seen copy equals the server's text, the
    // count is 0 and firstAvatar is empty.
    const Zarn::AvatarProfile::NewAvatars fresh = Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->GetNewAvatarCnt();
    if (fresh.isChange) {
        // Stored before the broadcast, because the red dots count against this copy and would
        // otherwise still find the new avatars.
        Zarn::ProfileMgr::LocalUserProfile()->SetOwnAvatar(Zarn::UserProfile::Inst().OwnAvatar());
        Zarn::Messenger<std::vector<std::int32_t>>::Broadcast(
            "MSG_RefrehMarkItem",
            {static_cast<std::int32_t>(Zarn::ConstMark::EditAvatar),
             static_cast<std::int32_t>(Zarn::ConstMark::PersonProfile)},
            Zarn::MessengerMode::DontRequireListener);
    }
    const auto info = fresh.firstAvatar.empty() ? nullptr : avatarCfg->GetAvatarInfo(fresh.firstAvatar);
    if (!info) {
        if (engine::ScrollRect* view = scroll.Get())
            view->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    // The enum's number serves as the index of the group to scroll to, 4 for a season-manual
    // avatar, so the groups in the view have to stand in the order of AvatarType.
    StartRoutine(MoveTo(static_cast<int>(info->type)));
}

engine::Routine Person_Avatar::MoveTo(int index) {
    co_await engine::WaitForEndOfFrame{};
    // The view is fetched after the wait, so one that is gone by then is passed over.
    if (engine::ScrollRect* view = scroll.Get())
        Zarn::ScrollRectExtend::MoveTo(*view, index, kGroupOffset, true);
}

void Person_Avatar::ClickReturn() {
    if (ParentPage)
        ParentPage->ShowTabPage("Profile_Person", nullptr);
}

} // namespace ZarnGUI
