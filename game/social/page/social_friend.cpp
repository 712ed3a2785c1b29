/*
 * Switches between the friend sub-tabs and polls the counts behind their badges. Taps and
 * OnBringIn both go through OnTapBtnAddParam, which ignores an index without a page. OnBringIn
 * also starts the timer that OnFrame checks, each refresh sets the next time, and OnDismiss stops
 * the polling by making that time negative.
 */
#include "game/social/page/social_friend.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/social/chat/im_mgr.h"
#include "game/social/friends/friend_sys_profile.h"

namespace ZarnGUI {

namespace {

/// From this count on a badge shows "9+".
constexpr std::int32_t kBadgeCap = 10;
/// The friend chat's place among the sub-tabs.
constexpr std::int32_t kFriendChatTab = 0;

} // namespace

std::string Social_Friend::Badge(std::int32_t count) {
    if (count <= 0)
        return {};
    if (count >= kBadgeCap)
        return "9+";
    return std::to_string(count);
}

void Social_Friend::OnCreate() {
    // Each sub-tab button passes the place its name ends with.
    ChoiceButtons::Bind(GetGameObject());
}

void Social_Friend::OnBringIn() {
    OnTapBtnAddParam(kFriendChatTab, &Param);
    // Cleared only after the friend chat has been opened with it, so the next showing does not
    // start from the same parameters.
    Param.Clear();
    _nextRefresh = engine::Time::RealTimeSinceStartup();
    FreshRedPointPerSec();
}

void Social_Friend::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    _nextRefresh = -1.0;
}

void Social_Friend::OnFrame() {
    if (_nextRefresh < 0.0 || engine::Time::RealTimeSinceStartup() < _nextRefresh)
        return;
    FreshRedPointPerSec();
}

void Social_Friend::OnTapBtn(engine::ValueList parameters) {
    if (parameters.Count() == 0)
        return;
    OnTapBtnAddParam(parameters[0].ToInt32(), nullptr);
}

void Social_Friend::OnTapBtnAddParam(std::int32_t index, const PageParam* pageParam) {
    if (index < 0 || index >= static_cast<std::int32_t>(subPageName.size()))
        return;
    _privateSelectIndexProperty.SetValue(index);
    ShowTabPage(subPageName[static_cast<std::size_t>(index)], pageParam);
}

void Social_Friend::FreshRedPointPerSec() {
    _nextRefresh = engine::Time::RealTimeSinceStartup() + kBadgeRefreshSeconds;
    const auto friends = Zarn::FriendSysProfile::Inst();
    const std::int32_t unread =
        Zarn::Realtime::IMMgr::Exist() ? Zarn::Realtime::IMMgr::Inst()->GetUnreadMsgCount(friends->FriendConvIds()) : 0;
    const std::string chat = Badge(unread);
    _privateFriendChatProperty.SetValue(chat);
    // The friends badge is blank while its own tab is selected, yet FriendChat keeps the count: 12
    // unread gives "9+" there and nothing here. A tap does not recompute this, so the badge can
    // lag until the next refresh.
    _privateFriendMyProperty.SetValue(SelectIndex() == kFriendChatTab ? std::string() : chat);
    _privateFriendApplyProperty.SetValue(Badge(static_cast<std::int32_t>(friends->GetOthersApplyList().size())));
}

} // namespace ZarnGUI
