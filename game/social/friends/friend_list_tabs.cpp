/*
 * Runs the four friend tabs that list players who are not picked from the friend list itself:
 * requests, blocked players, recent battles and players to add. Each tab reads its entries from
 * FriendSysProfile and fills rows by position, and a Messenger event makes it fill them again. Row
 * taps are bound while a tab is shown and are unbound in OnDismiss with the same object and method
 * pair. Three tabs also listen for their data event just while shown, whereas the add tab listens
 * from creation to destruction. Timers are real-time deadlines checked in OnFrame, with -1 meaning
 * stopped.
 */
#include "game/social/friends/friend_list_tabs.h"

#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/core/data/sort.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/realtime/groups/online_status_helper.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/social/friends/friend_texts.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"

#include <algorithm>

namespace ZarnGUI {

using Zarn::FriendSysProfile;
using Zarn::PlayerFriendInfo;

namespace {

using Entry = std::shared_ptr<PlayerFriendInfo>;

// Gives a sort key where lower comes first. State 0 becomes 4, so it falls behind states 1 to 3
// instead of leading them; a new state above 3 would need a larger replacement here.
std::int32_t OnlineOrder(std::int32_t playerId) {
    const std::int32_t state = Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(playerId);
    return state == 0 ? 4 : state;
}

// Uses the same conversion as FriendRowItem::SetUpItem, so the order agrees with the medal number
// the player sees on the rows.
std::int32_t ShownMedal(const Entry& entry) {
    return Zarn::RankEtcCfgData::GetMedal(entry->Medal);
}

/// Opens the bubble for a tapped row of the collection and clears its selection.
template <typename Row>
void ClickRow(Zarn::Collection<Row>& rows, const std::shared_ptr<Zarn::ItemContext>& item) {
    // A null item or a row of another type makes the cast null: no bubble opens, but the selection
    // is still cleared.
    if (const auto row = std::dynamic_pointer_cast<Row>(item))
        CallFriendBubbleForRow(*row, kBubblePosToRightEdge);
    rows.Select(nullptr);
}

} // namespace

void Friend_Apply::ClickListItem(std::shared_ptr<Zarn::ItemContext> item) {
    ClickRow(_privateItemList, item);
}

void Friend_BlackList::ClickListItem(std::shared_ptr<Zarn::ItemContext> item) {
    ClickRow(_privateItemList, item);
}

void Friend_Match::ClickListItem(std::shared_ptr<Zarn::ItemContext> item) {
    ClickRow(_privateItemList, item);
}

void Friend_AddFriend::ClickListItem(std::shared_ptr<Zarn::ItemContext> item) {
    ClickRow(_privateItemList, item);
}

// The applications.

void Friend_Apply::OnBringIn() {
    const auto bindRows = [this] { _privateItemList.OnItemSelect.Add({this, &Friend_Apply::ClickListItem}); };
    InitPage();
    bindRows();
    // An update that comes while the tab is hidden is not lost, because the next OnBringIn runs
    // InitPage again.
    Zarn::Messenger<>::AddListener("FriendOthersApplyListUpdate", {this, &Friend_Apply::InitPage});
}

void Friend_Apply::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    // The pair must equal the one added in OnBringIn; otherwise the handler would stay bound and
    // the next opening would add another.
    _privateItemList.OnItemSelect.Remove({this, &Friend_Apply::ClickListItem});
    Zarn::Messenger<>::RemoveListener("FriendOthersApplyListUpdate", {this, &Friend_Apply::InitPage});
}

void Friend_Apply::InitPage() {
    const auto profile = FriendSysProfile::Inst();
    // Taken by reference, so the sort below reorders the profile's list itself. The black list and
    // match tabs sort a copy.
    auto& applies = profile->GetOthersApplyList();
    // True means the first entry belongs behind the second: of the stamps 100 and 200, 200 is
    // shown first.
    Zarn::Sort::BubbleSort(applies, [](const Entry& a, const Entry& b) { return a->timestamp < b->timestamp; });
    profile->NewFriendApplyCnt();
    int index = 0;
    for (const Entry& entry : applies) {
        // A request from someone who is a friend by now gets no row. The index advances only for
        // filled rows, so the stripes stay regular and HasApply is false when every request is
        // skipped.
        if (profile->IsFriend(entry->id))
            continue;
        const auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        row->SetUpItem(*entry);
        // On this tab Visible drives the mark for an unseen request, not whether the row itself is
        // shown.
        row->SetVisible(profile->IsNewFriendApply(entry->id));
        row->SetIsSingular(index % 2 == 0);
        ++index;
    }
    _privateHasApplyProperty.SetValue(index > 0);
    PageHepler::RemoveMoreoutItem(index, &_privateItemList);
}

// The black list.

void Friend_BlackList::OnBringIn() {
    const auto bindRows = [this] { _privateItemList.OnItemSelect.Add({this, &Friend_BlackList::ClickListItem}); };
    Refresh();
    bindRows();
    Zarn::Messenger<>::AddListener("FriendBlackUpdate", {this, &Friend_BlackList::Refresh});
}

void Friend_BlackList::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    _privateItemList.OnItemSelect.Remove({this, &Friend_BlackList::ClickListItem});
    Zarn::Messenger<>::RemoveListener("FriendBlackUpdate", {this, &Friend_BlackList::Refresh});
}

void Friend_BlackList::Refresh() {
    std::vector<Entry> blocked = FriendSysProfile::Inst()->GetBlackList();
    _privateHasBlackListProperty.SetValue(!blocked.empty());
    // The online key decides first and medals only break ties. A player in state 1 with 100 medals
    // stands before one in state 0 with 900, since the keys are 1 and 4; within one state the
    // higher medal number comes first.
    Zarn::Sort::BubbleSort(blocked, [](const Entry& a, const Entry& b) {
        const std::int32_t stateA = OnlineOrder(a->id);
        const std::int32_t stateB = OnlineOrder(b->id);
        if (stateA != stateB)
            return stateA > stateB;
        return ShownMedal(a) < ShownMedal(b);
    });
    int index = 0;
    for (const Entry& entry : blocked) {
        const auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        row->SetUpItem(*entry);
        row->SetIsSingular(index % 2 == 0);
        ++index;
    }
    PageHepler::RemoveMoreoutItem(index, &_privateItemList);
}

// The recent matches.

void Friend_Match::OnBringIn() {
    const auto bindRows = [this] { _privateItemList.OnItemSelect.Add({this, &Friend_Match::ClickListItem}); };
    Refresh();
    // Registered before the request below, so the update it brings cannot arrive without a
    // listener.
    Zarn::Messenger<>::AddListener("FriendMatchUpdate", {this, &Friend_Match::Refresh});
    // The list is requested once in the life of this page object. Later openings show what the
    // profile holds, plus any update event.
    if (!isRequestRecentMatchList) {
        isRequestRecentMatchList = true;
        // Refresh has just set this to true if the list was still empty. It is taken back so that
        // the tab does not claim there are no matches while the answer is pending.
        _privateNoMatchProperty.SetValue(false);
        FriendSysProfile::Inst()->RequestRecentMatchList();
    }
    bindRows();
    RefreshPerSec();
}

void Friend_Match::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    _privateItemList.OnItemSelect.Remove({this, &Friend_Match::ClickListItem});
    Zarn::Messenger<>::RemoveListener("FriendMatchUpdate", {this, &Friend_Match::Refresh});
    // Stops the one-second check, which OnBringIn starts again through RefreshPerSec.
    _nextRefresh = -1.0;
}

void Friend_Match::OnFrame() {
    if (_nextRefresh >= 0.0 && engine::Time::RealTimeSinceStartup() >= _nextRefresh)
        RefreshPerSec();
}

void Friend_Match::Refresh() {
    std::vector<Entry> matches = FriendSysProfile::Inst()->GetRecentMatchList();
    // The latest battle comes first, and entries with the same timestamp are ordered by medals,
    // highest first.
    Zarn::Sort::BubbleSort(matches, [](const Entry& a, const Entry& b) {
        if (a->timestamp != b->timestamp)
            return a->timestamp < b->timestamp;
        return ShownMedal(a) < ShownMedal(b);
    });
    int index = 0;
    for (const Entry& entry : matches) {
        const auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        row->SetUpItem(*entry);
        row->SetIsSingular(index % 2 == 0);
        // The row's own SetUpItem does not set the online state, so a reused row would keep the
        // previous player's without this.
        row->SetIsOnline(Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(entry->id));
        row->SetOnlineVisible(true);
        ++index;
    }
    _privateNoMatchProperty.SetValue(matches.empty());
    PageHepler::RemoveMoreoutItem(index, &_privateItemList);
}

void Friend_Match::RefreshPerSec() {
    // The deadline counts from now, not from the previous deadline: a check run at 10.4 sets the
    // next to 11.4, and a long frame causes one late check instead of several in a row.
    _nextRefresh = engine::Time::RealTimeSinceStartup() + 1.0;
    // The list is rebuilt and sorted again only when a status differs; Refresh then writes the
    // current states into the rows.
    if (Zarn::Realtime::OnlineStatusHelper::HasAnyOnlineStatusChanged(_privateItemList.Items()))
        Refresh();
}

// Adding friends.

void Friend_AddFriend::OnCreate() {
    // Bound for the life of the page, not per opening, so a reply that arrives while the tab is
    // hidden still fills the list.
    Zarn::Messenger<>::AddListener("FriendRecommendUpdate", {this, &Friend_AddFriend::RefreshRecommend});
    Zarn::Messenger<>::AddListener("FriendSearchResultUpdate", {this, &Friend_AddFriend::RefreshSearchResult});
    Zarn::Messenger<>::AddListener("FriendAddListUpdate", {this, &Friend_AddFriend::RefreshList});
    _listening = true;
    isFirstEnter = true;
}

void Friend_AddFriend::OnObjectDestroyed() {
    // Covers a page destroyed without OnCreate having run, and keeps the listeners from being
    // removed twice.
    if (_listening) {
        Zarn::Messenger<>::RemoveListener("FriendRecommendUpdate", {this, &Friend_AddFriend::RefreshRecommend});
        Zarn::Messenger<>::RemoveListener("FriendSearchResultUpdate", {this, &Friend_AddFriend::RefreshSearchResult});
        Zarn::Messenger<>::RemoveListener("FriendAddListUpdate", {this, &Friend_AddFriend::RefreshList});
        _listening = false;
    }
    AbstractPage::OnObjectDestroyed();
}

void Friend_AddFriend::OnBringIn() {
    const auto bindRows = [this] { _privateItemList.OnItemSelect.Add({this, &Friend_AddFriend::ClickListItem}); };
    // Only the full value 5 passes, which means no countdown is running, as the first step already
    // lowers it to 4. Coming back in the middle of one keeps the button locked and its label
    // counting.
    if (recommendCountdownTime > kRecommendCountdown - 1) {
        _privateIsRecommendingProperty.SetValue(false);
        _privateRecommendTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Recommend"));
    }
    SetInputText("");
    if (isFirstEnter) {
        // Keeps the empty-list state away until the first reply; Fill then sets the real value.
        // The text is prepared for a reply that brings nobody.
        _privateHasAddProperty.SetValue(true);
        _privateAddFriendTextProperty.SetValue(Zarn::LanguageManager::GetValue("NoRecommendPlayer"));
        FriendSysProfile::Inst()->RequestRecommend();
        isFirstEnter = false;
    }
    bindRows();
}

void Friend_AddFriend::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    _privateItemList.OnItemSelect.Remove({this, &Friend_AddFriend::ClickListItem});
}

void Friend_AddFriend::OnFrame() {
    if (_nextCountdown >= 0.0 && engine::Time::RealTimeSinceStartup() >= _nextCountdown)
        RecommendFriendCountdown();
    // Rows change their state on their own buttons and on the server's replies: Add all follows.
    const auto profile = FriendSysProfile::Inst();
    // The profile is asked besides the row's status, because a row keeps its old status until it
    // is filled again or its own reply arrives. An empty list gives false.
    _privateCanAddAllProperty.SetValue(std::ranges::any_of(_privateItemList.Items(), [&profile](const auto& row) {
        return row->FriendStatu() == AddFriendItem::kMayApply && !profile->IsFriend(row->PlayerId) &&
               !profile->IsMeApplyFriend(row->PlayerId);
    }));
}

void Friend_AddFriend::RefreshList() {
    // Fills again whichever list was shown last, so a change of friend status does not swap search
    // results for recommendations.
    if (IsRecommend)
        RefreshRecommend();
    else
        RefreshSearchResult();
}

void Friend_AddFriend::RefreshRecommend() {
    // Whichever of the two replies comes last decides the list on screen and what RefreshList
    // repeats.
    IsRecommend = true;
    _privateAddFriendTextProperty.SetValue(Zarn::LanguageManager::GetValue("NoRecommendPlayer"));
    Fill(FriendSysProfile::Inst()->GetRecommendList());
}

void Friend_AddFriend::RefreshSearchResult() {
    IsRecommend = false;
    _privateAddFriendTextProperty.SetValue(Zarn::LanguageManager::GetValue("NoSearchFriendMsg"));
    Fill(FriendSysProfile::Inst()->GetSearchResultList());
}

void Friend_AddFriend::Fill(const FriendSysProfile::FriendList& list) {
    _privateHasAddProperty.SetValue(!list.empty());
    const std::int32_t self = Zarn::UserProfile::Inst().id();
    int index = 0;
    for (const Entry& entry : list) {
        // The player himself gets no row; the index stays put, so the next entry takes the
        // position and the stripes keep alternating.
        if (entry->id == self)
            continue;
        const auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        row->SetUpItem(*entry);
        row->SetIsSingular(index % 2 == 0);
        ++index;
    }
    PageHepler::RemoveMoreoutItem(index, &_privateItemList);
}

void Friend_AddFriend::OnTapSearch() {
    bool filtered = false;
    // Only the flag is used: flagged text is refused as a whole and stays in the field, and text
    // that passes is searched as typed.
    Zarn::InputFilter::Filter(InputText(), filtered, static_cast<int>(InputText().size()) + 1);
    if (filtered) {
        FriendTexts::Tip("SensitiveWordsTip");
        return;
    }
    if (InputText().empty()) {
        FriendTexts::Tip("InputPlayerNameTip");
        return;
    }
    FriendSysProfile::Inst()->RequestSearch(InputText());
    // Cleared after the request has taken the text; the other way round an empty name would be
    // searched.
    SetInputText("");
}

void Friend_AddFriend::OnTapChange() {
    if (IsRecommending())
        return;
    _privateIsRecommendingProperty.SetValue(true);
    SetInputText("");
    // Run at once, so the label shows the first number without waiting a second and the next
    // deadline is set.
    RecommendFriendCountdown();
    FriendSysProfile::Inst()->RequestRecommend();
}

// One step of the lock on the change button. Starting from 5, the label shows 5, 4, 3, 2, 1 at
// seconds 0 to 4; at second 5 the value is 0, so the button is freed, the count goes back to 5 and
// the deadline stops.
void Friend_AddFriend::RecommendFriendCountdown() {
    if (recommendCountdownTime >= 1) {
        _privateRecommendTxtProperty.SetValue(
            Zarn::TimeFormatter::FormatTime(recommendCountdownTime, Zarn::TimeFormatter::TimeUnitType::t1));
        --recommendCountdownTime;
        _nextCountdown = engine::Time::RealTimeSinceStartup() + 1.0;
        return;
    }
    _privateIsRecommendingProperty.SetValue(false);
    _privateRecommendTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Recommend"));
    recommendCountdownTime = kRecommendCountdown;
    _nextCountdown = -1.0;
}

void Friend_AddFriend::OnTapAdd() {
    const auto profile = FriendSysProfile::Inst();
    if (profile->GetFriendsCount() >= Zarn::CfgDataCollection::GetMiscCfgData()->MaxFriendCount()) {
        FriendTexts::Tip("YourFriendsListAlreadyFull");
        return;
    }
    std::vector<std::int32_t> ids;
    // Only rows still open to an application are collected; applied and befriended ones are left
    // out.
    for (const auto& row : _privateItemList.Items())
        if (row->FriendStatu() == AddFriendItem::kMayApply)
            ids.push_back(row->PlayerId);
    if (ids.empty())
        return;
    // Asked after the empty check, so the locked tip appears only when there is someone to add.
    if (!Zarn::GameFuncMgr::IsFriendOpen()) {
        FriendTexts::Tip("FriendLocked");
        return;
    }
    // The rows may lag behind the profile, so the ids are checked against it. One new player is
    // enough: of three ids with two already applied, all three are sent; with none new, nothing is
    // sent.
    const bool anyNew = std::any_of(ids.begin(), ids.end(), [&profile](std::int32_t id) {
        return !profile->IsFriend(id) && !profile->IsMeApplyFriend(id);
    });
    if (!anyNew) {
        FriendTexts::Tip("NoFriendsAdded");
        return;
    }
    Zarn::AsyncRPCExtensions::OnRequestSuccess(profile->ApplyForFriendBatch(ids), [this](const Zarn::JsonRPCResult&) {
        FriendTexts::Tip("FriendApplicationSentSuccessfully");
        for (const auto& row : _privateItemList.Items())
            if (row->FriendStatu() == AddFriendItem::kMayApply)
                row->SetFriendStatu(AddFriendItem::kApplied);
    });
}

} // namespace ZarnGUI
