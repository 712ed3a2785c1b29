/*
 * Binds a chat row to an open battle group and keeps its join state current. SetUp writes the mode
 * text, creator and seats once per binding, while OnFrame keeps refreshing the time text and the
 * two join flags, which can change while the row stays bound. ClickButton relies on the own-group
 * flag that OnFrame last wrote.
 */
#include "game/social/chat/group_msg_item.h"

#include "engine/scene/time.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/groups/display_group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

void GroupMsgItem::SetUp(const std::shared_ptr<Zarn::Realtime::DisplayGroup>& group) {
    SetVisible(true);
    _displayGroup = group;
    if (group == nullptr)
        return;
    Init();
    _isVip.SetValue(group->IsVip());
    _msg.SetValue(Zarn::LanguageManager::GetAddColonValue("BRP_Mode") +
                  Zarn::LocalizeUtils::GetGroupGameModeName(static_cast<Zarn::GameMode>(group->GameMode),
                                                            group->IsFriendlyBattle));
    SetIsMe(group->Creator() == Zarn::UserProfile::Inst().id());
    _alias.SetValue(IsMe() ? Zarn::LanguageManager::GetValue("YOU") : group->CreatorName().value_or(""));
    _aliasType.SetValue(PageHepler::GetAliasType(group->IsVip(), group->HasPrivilege()));
    _privateBattleMembersProperty.SetValue(Zarn::NumberText::Count(group->PlayerCount) + "/" +
                                           Zarn::NumberText::Count(group->MaxPlayerCount));
    // Below zero means no time text has been written for this group yet, so the next OnFrame
    // writes it at once instead of leaving the previous group's text standing.
    _lastUpdateTime = -1.0;
}

void GroupMsgItem::OnFrame() {
    const double now = engine::Time::GameTime();
    // After a refresh at 10.0 the next one comes at the first frame from 10.5 on.
    if (_displayGroup != nullptr && (_lastUpdateTime < 0.0 || now - _lastUpdateTime >= MsgUpdateIntertval)) {
        _lastUpdateTime = now;
        // The correspondence time already reads "... ago".
        _privateTimeInfoProperty.SetValue(
            Zarn::LocalizeUtils::GetCorrespondenceTime(static_cast<double>(_displayGroup->CreateAt()) / 1000.0));
    }
    // Polled on each frame, as joining or leaving a group elsewhere does not notify the row.
    const bool inGroup = Zarn::Realtime::GroupMgr::Exist() && Zarn::Realtime::GroupMgr::Inst()->CurrentGroup != nullptr;
    _privateCanJoinProperty.SetValue(!inGroup);
    _privateIsOwnGroupProperty.SetValue(
        _displayGroup != nullptr &&
        (IsMe() || (inGroup && Zarn::Realtime::GroupMgr::Inst()->CurrentGroup->Id == _displayGroup->Id)));
}

void GroupMsgItem::ClickButton() {
    if (_displayGroup == nullptr || IsOwnGroup())
        return;
    // A friendly battle skips the reputation check altogether; for other modes a failed check ends
    // the click here.
    if (!_displayGroup->IsFriendlyBattle && !PageHepler::CheckReputation())
        return;
    Zarn::Realtime::GroupMgr::JoinGroupMatch(_displayGroup->Id, _displayGroup->ActMode, _displayGroup->Stage, 0, false,
                                             "");
}

} // namespace ZarnGUI
