/*
 * Decides whether an invitation is shown, queued or dropped, and hands it to the bubble page as
 * its "msg" parameter. The page reference kept from the first showing tells later calls whether a
 * bubble still waits for an answer; the queue is emptied from the front, one entry for each
 * decline.
 */
#include "game/social/invite/invite_tips_mgr.h"

#include "game/realtime/groups/group_utils.h"
#include "game/social/invite/bubble_invite_tips.h"
#include "game/startup/scenes/level2.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

namespace {

bool MayBeDisturbed() {
    if (Zarn::Realtime::GroupUtils::InGroup() || !Zarn::Level2::Exist())
        return false;
    // A running guide shows its skip control: no invitation covers its hole.
    if (Zarn::HangarGuider::Exist()) {
        // Inst() is asked for only after Exist(). A guide without a visible skip control does not
        // block the bubble.
        const engine::GameObject* skip = Zarn::HangarGuider::Inst()->skipGo.Get();
        if (skip != nullptr && skip->IsActiveInHierarchy())
            return false;
    }
    return !PageMgr::IsPageActive(StoryDialog_View::kPageName) &&
           !PageMgr::IsPageActive(StoryDialog_View::kSmallPageName);
}

} // namespace

void InviteTipsMgr::ShowInviteTips(Message message) {
    if (!message || !MayBeDisturbed())
        return;
    if (_tipsPage) {
        if (_tipsPage->Waiting)
            _inviteMsgs.push_back(std::move(message));
        else
            ShowTips(std::move(message));
        return;
    }
    _tipsPage = engine::Ref<Bubble_InviteTips>(ShowTips(std::move(message)));
}

Bubble_InviteTips* InviteTipsMgr::ShowTips(Message message) {
    PageParam param;
    param.Set("msg", engine::Value(std::move(message)));
    // The cast gives null for a page of another type.
    return dynamic_cast<Bubble_InviteTips*>(PageMgr::ShowSurfacePage(Bubble_InviteTips::kPageName, &param));
}

void InviteTipsMgr::OnDisagree() {
    if (_inviteMsgs.empty())
        return;
    Message next = std::move(_inviteMsgs.front());
    _inviteMsgs.pop_front();
    ShowTips(std::move(next));
}

void InviteTipsMgr::DisagreeAll() {
    // The queue is emptied before the decline, so that an OnDisagree() that follows finds nothing
    // to show.
    _inviteMsgs.clear();
    if (_tipsPage && _tipsPage->Shown)
        _tipsPage->OnTapDisagree();
}

} // namespace ZarnGUI
