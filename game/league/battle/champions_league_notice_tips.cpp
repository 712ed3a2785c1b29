/*
 * Remembers which battle the tip was opened for, counts down to it against server time, and on
 * agreement sends the player into its group. OnBringIn stores the record's id and battle time, and
 * OnFrame works from that stored time alone. OnTapAgree looks the record up again and goes on if
 * the id still matches.
 */
#include "game/league/battle/champions_league_notice_tips.h"

#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/realtime/command_result.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include "engine/base/formatter.h"

namespace ZarnGUI {
namespace {

using Zarn::CLGroupMgr;
using Zarn::LanguageManager;

// Without a time manager the clock reads 0.
double ServerNow() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

/// What the player's versus group is called in the question whether to leave it.
std::string GroupKind(const Zarn::Realtime::Group& group) {
    if (group.IsFriendlyBattle)
        return LanguageManager::GetValue("TeamBattleTitle");
    return LanguageManager::GetValue(group.ActMode != 0 ? "ClassChallenge" : "GroupBattle");
}

} // namespace

void ChampionsLeague_NoticeTips::OnCreate() {}

void ChampionsLeague_NoticeTips::OnBringIn() {
    const auto record = CLGroupMgr::Exist() ? CLGroupMgr::Inst()->GetCurrentPrepareGroup() : nullptr;
    // Cleared before the record is tested: with no record the battle time stays 0, and the first
    // shown frame finds no time left and closes the tip.
    curGroupId.clear();
    _battleTm = 0.0;
    if (!record)
        return;
    _privateDetailsProperty.SetValue(LanguageManager::GetValue(
        record->GameMode == CLGroupMgr::kGroupMode ? "PrepareGroupMatchConfirmMsg" : "PrepareFinalMatchConfirmMsg"));
    curGroupId = record->Id;
    // _lastRefreshTm later holds seconds left, but starts as the full timestamp. The first
    // difference in OnFrame is therefore huge and the text is written at once.
    _battleTm = _lastRefreshTm = static_cast<double>(record->BattleTime);
}

void ChampionsLeague_NoticeTips::OnFrame() {
    if (!Shown)
        return;
    const double left = _battleTm - ServerNow();
    if (left <= 0.0) {
        OnTapClose();
        return;
    }
    // Rewrites the text after a full second has gone: written at 120.0 left, it is next written at
    // 119.0 or below.
    if (_lastRefreshTm - left >= 1.0) {
        _lastRefreshTm = left;
        _privateLeftTimeProperty.SetValue(Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
    }
}

void ChampionsLeague_NoticeTips::OnTapDisagree() {
    OnTapClose();
}

void ChampionsLeague_NoticeTips::OnTapAgree() {
    const auto record = CLGroupMgr::Exist() ? CLGroupMgr::Inst()->GetCurrentPrepareGroup() : nullptr;
    if (record && record->Id == curGroupId && !PageMgr::IsPageActive("PopPage_Versus")) {
        // Copied out because the dialog's callback runs later, when the current record may be a
        // different one. The callback captures no page pointer, so it doesn't depend on this tip,
        // which closes below while the question is still open.
        const std::string id = record->Id;
        const std::int32_t mode = record->GameMode;
        const auto* versus = Zarn::Realtime::GroupMgr::Exist() ? Zarn::Realtime::GroupMgr::Inst() : nullptr;
        if (versus != nullptr && versus->CurrentGroup) {
            const std::string message =
                engine::Format(LanguageManager::GetValue(mode == CLGroupMgr::kGroupMode ? "GoGroupMatchConfirmMsg"
                                                                                        : "GoFinalMatchConfirmMsg"),
                               GroupKind(*versus->CurrentGroup));
            DialogPage::Show("Tip", message, "", "Cancel", {}, "Ok", [id, mode] {
                // Joining waits in the continuation, so that the request to leave the versus group
                // has finished first.
                Zarn::Realtime::GroupMgr::Inst()->LeaveGroup(false).Then(
                    [id, mode](const engine::Task<Zarn::Realtime::CommandResult>&) {
                        CLGroupMgr::JoinChampionsLeagueBattleGroup(id, mode);
                    });
            });
        } else {
            CLGroupMgr::JoinChampionsLeagueBattleGroup(id, mode);
        }
    }
    OnTapClose();
}

} // namespace ZarnGUI
