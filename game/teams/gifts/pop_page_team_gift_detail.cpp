/*
 * Fills the pop-up's rows from the team record's gifts and keeps their times moving. A rebuild
 * runs on bring-in and on a profile update and binds gifts to rows by position. The frame hook
 * then ticks the rows that stand for a gift, reading the gift list afresh instead of keeping a
 * copy from the rebuild.
 */
#include "game/teams/gifts/pop_page_team_gift_detail.h"

#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

constexpr double kRefreshSeconds = 1.0;

} // namespace

void PopPage_TeamGiftDetail::OnCreate() {
    FollowProfiles(FollowedProfiles::Team);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("TeamGiftTitle"));
}

void PopPage_TeamGiftDetail::OnProfileUpdated() {
    Rebuild();
}

void PopPage_TeamGiftDetail::OnBringIn() {
    Rebuild();
}

void PopPage_TeamGiftDetail::Rebuild() {
    const auto& gifts = Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->GetTeamGifts();
    const int count = static_cast<int>(gifts.size());
    for (int i = 0; i < count; ++i)
        Zarn::UIBindingHelper::GetItem(i, _privateGiftList)->SetUp(gifts[static_cast<std::size_t>(i)]);
    // Rows past the gifts stay for the next rebuild, hidden.
    for (int i = count; i < _privateGiftList.Count(); ++i)
        _privateGiftList.GetItem(i)->SetVisible(false);
}

void PopPage_TeamGiftDetail::OnFrame() {
    AbstractPage::OnFrame();
    const double now = engine::Time::GameTime();
    if (now - _lastUpdateTime <= kRefreshSeconds)
        return;
    _lastUpdateTime = now;
    const auto& gifts = Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->GetTeamGifts();
    // The smaller count keeps the index within the rows if the record has grown since the last
    // rebuild, and passes over hidden rows: 3 gifts over 5 rows tick rows 0 to 2.
    const int shown = std::min(static_cast<int>(gifts.size()), _privateGiftList.Count());
    for (int i = 0; i < shown; ++i)
        _privateGiftList.GetItem(i)->UpdatePerSec();
}

} // namespace ZarnGUI
