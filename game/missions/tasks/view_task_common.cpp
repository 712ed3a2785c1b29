/*
 * Shows one daily task slot and handles its claim, its replacement and the wait for its next task.
 * Refresh reads the slot's record from the profile and writes it to the bound properties, while
 * DoTiming, called every second by the tasks tab, keeps the countdown going and asks the server
 * for a new task when it ends. Requests answer later, so the callbacks hold a reference to the
 * slot and test it before use. Refresh must run first, as it stores the slot key that the other
 * methods look up.
 */
#include "game/missions/tasks/view_task_common.h"

#include "engine/base/formatter.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/chests/daily/score_chest_profile.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/tasks/common_task_cfg_data.h"
#include "game/net/client.h"
#include "game/net/rpc_code.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/row_height.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

// Length of the fold between the tall and the short row when it is animated.
constexpr float kFoldSeconds = 1.0f;

std::shared_ptr<Zarn::CommonTaskProfile> Profile() {
    return Zarn::ProfileMgr::Get<Zarn::CommonTaskProfile>();
}

// The icon depends on the slot, not on the task in it; "s1" and any other key get the general one.
std::string IconOf(const std::string& slotKey) {
    if (slotKey == "s2")
        return "Icon_PSI";
    if (slotKey == "s3")
        return "Icon_Collect";
    return "Icon_GeneralFight";
}

std::string TimeLeft(const Zarn::CommonTaskRecordDetail& record) {
    return Zarn::TimeFormatter::FormatTime(record.GetTimeToNext(), Zarn::TimeFormatter::TimeUnitType::t1);
}

// A slot without the marker set starts its tip from its own place.
engine::Vector3 WorldOf(const engine::Ref<engine::RectTransform>& at, const engine::Component& fallback) {
    return at ? at->GetTransform().GetPosition() : fallback.GetTransform().GetPosition();
}

} // namespace

// Without the table or the task the texts are empty and the numbers 0; Refresh relies on that
// tgtNum of 0 to leave the progress text blank. The target number is also passed to the
// description's text as its argument.
CommonTaskTexts CommonTaskTexts::Of(std::int32_t taskId) {
    const auto table = Zarn::CfgDataCollection::Get<Zarn::CommonTaskCfgData>();
    const Zarn::CommonTaskCfgDetail* task = table ? table->GetCommonTaskCfgDetail(taskId) : nullptr;
    if (task == nullptr)
        return {};
    return {Zarn::LanguageManager::GetValue("DTN_" + task->name),
            Zarn::LanguageManager::GetValue(task->desc, task->tgtNum), task->score, task->tgtNum};
}

// The record is looked up by key at each use and is null when the profile has none for the slot,
// so callers test it first.
const Zarn::CommonTaskRecordDetail* ViewTask_Common::Record() const {
    return Profile()->GetCommonTaskRecordDetail(_slotKey);
}

void ViewTask_Common::SetHeight(float height, bool animate) {
    Zarn::FoldRowTo(GetGameObject(), height, animate ? kFoldSeconds : 0.0f);
}

// The same method serves the first display, profile updates and the replies to this slot's own
// requests. A slot without a record still gets drawn, with zeros, blank texts and the gold icon.
void ViewTask_Common::Refresh(const std::string& slotKey) {
    _slotKey = slotKey;
    const Zarn::CommonTaskRecordDetail* record = Record();
    taskState = record != nullptr ? record->GetCommonTaskState() : Zarn::CommonTaskState::None;
    const bool timing = taskState == Zarn::CommonTaskState::Timing;
    // The first refresh sets the height at once, so the list does not open with rows folding;
    // later ones animate, and only when the slot enters or leaves its countdown.
    if (!_refreshedOnce) {
        _refreshedOnce = true;
        // IsCountDown still tells the state last shown, so this comparison must stay above the
        // SetValue calls that overwrite it.
        SetHeight(timing ? kShortHeight : kTallHeight, false);
    } else if (IsCountDown() != timing) {
        SetHeight(timing ? kShortHeight : kTallHeight, true);
    }
    const CommonTaskTexts texts = CommonTaskTexts::Of(record != nullptr ? record->taskId : 0);
    // The record cannot be null in this branch: the state is Timing only if there was a record to
    // read it from.
    if (timing) {
        _privateIsCountDownProperty.SetValue(true);
        _privateTimingStrProperty.SetValue(TimeLeft(*record));
    } else {
        const bool waiting = taskState == Zarn::CommonTaskState::WaitReceive;
        _privateCanReceiveProperty.SetValue(waiting);
        _privateIsCountDownProperty.SetValue(false);
        _privateDescProperty.SetValue(waiting ? Zarn::LanguageManager::GetValue("Receive") : texts.desc);
        const std::int32_t target = record != nullptr ? record->target : 0;
        // Progress past the goal is shown as the goal: 12 of 10 becomes 10 of 10, and a negative
        // count becomes 0. The inner max keeps the upper bound from falling below the lower, which
        // std::clamp does not allow.
        const std::int32_t current = record != nullptr ? std::clamp(record->current, 0, std::max(target, 0)) : 0;
        _privateProgressProperty.SetValue(record != nullptr ? record->Progress() : 0.0f);
        // A task that the table does not know has tgtNum 0 and gets no progress text, even if its
        // record carries numbers.
        _privateStatusProperty.SetValue(record != nullptr && texts.tgtNum > 0
                                            ? Zarn::NumberText::Count(current) + "/" + Zarn::NumberText::Count(target)
                                            : std::string());
        _privateScoreProperty.SetValue(texts.score);
        _privateRewardAmountProperty.SetValue(record != nullptr ? record->GetFirstRewardAmount() : 0);
        _privateRewardIconProperty.SetValue(
            Zarn::UIDataUtils::GetCostSprite(record != nullptr ? record->GetFirstRewardType() : "gold", true));
        _privateTaskIconProperty.SetValue(IconOf(slotKey));
    }
    _privateTaskNameProperty.SetValue(texts.name);
    // The button only changes its look here; OnTapReplace checks the daily limit again when
    // tapped.
    _privateReplaceBtnSpriteProperty.SetValue(Profile()->CanReplaceToday() ? "Button_Change_Blue"
                                                                           : "Button_Change_Gray");
}

// Does nothing unless the record is in its wait, so the tab can call it on each slot.
void ViewTask_Common::DoTiming() {
    const Zarn::CommonTaskRecordDetail* record = Record();
    if (record == nullptr || record->GetCommonTaskState() != Zarn::CommonTaskState::Timing)
        return;
    _privateIsCountDownProperty.SetValue(true);
    _privateTimingStrProperty.SetValue(TimeLeft(*record));
    // This stays true on each tick until a new task arrives; the gate inside AskForNextTask keeps
    // it from becoming a request per second.
    if (record->GetTimeToNext() <= 0.0)
        AskForNextTask();
}

void ViewTask_Common::AskForNextTask() {
    const double now = Zarn::TimeManager::InstAC()->ServerTime();
    if (!_refreshGate.Ready(now))
        return;
    // Marked as sent before the request goes out, so that Answered comes after it even if the
    // reply is immediate.
    _refreshGate.Sent();
    engine::Ref<ViewTask_Common> self(this);
    // Runs on failure as well as success, which the gate needs: without Answered it would stay
    // pending and the slot would not ask again.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::CommonTaskProfile::RequestRefreshCommonTask(_slotKey), [self](const Zarn::JsonRPCResult& reply) {
            if (!self)
                return;
            // The time is read anew, so the pause counts from the reply and not from the request.
            // A failure at server time 100 allows the next request from 105; a success allows one
            // at once.
            self->_refreshGate.Answered(reply.Success(), Zarn::TimeManager::InstAC()->ServerTime());
            if (reply.Success())
                self->Refresh(self->_slotKey);
        });
}

// The state is read from the record, not from the displayed property, so a tap on a button that is
// out of date sends nothing.
void ViewTask_Common::OnTapReceive() {
    const Zarn::CommonTaskRecordDetail* record = Record();
    if (record == nullptr || record->GetCommonTaskState() != Zarn::CommonTaskState::WaitReceive)
        return;
    const auto scoreChest = Zarn::ProfileMgr::Get<Zarn::ScoreChestProfile>();
    // A score chest that is ready has to be claimed before any more tasks; the tip names that
    // chest, and no request is sent.
    if (scoreChest->CanReceive()) {
        TipsMgr::Inst()->Create("ReceiveScoreChestFirst", engine::Color::Clear(),
                                {Zarn::LocalizeUtils::GetChestName(scoreChest->Chest()->Id)});
        return;
    }
    // The reward and score are copied before the request, because by the time of the reply the
    // slot's record may already be that of another task.
    const std::string rewardIcon = Zarn::UIDataUtils::GetCostSprite(record->GetFirstRewardType(), true);
    const std::int32_t rewardAmount = record->GetFirstRewardAmount();
    const std::int32_t score = CommonTaskTexts::Of(record->taskId).score;
    engine::Ref<ViewTask_Common> self(this);
    // The callback is for success only; after a failure no tip appears and the claim stays on
    // offer.
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::CommonTaskProfile::ReceiveCommonTaskReward(_slotKey),
        [self, rewardIcon, rewardAmount, score](const Zarn::JsonRPCResult&) {
            if (!self)
                return;
            TipsMgr::Inst()->CreateRewardTip(rewardIcon, "+" + std::to_string(rewardAmount),
                                             WorldOf(self->Pos_L, *self), {});
            TipsMgr::Inst()->CreateRewardTip(Zarn::UIDataUtils::GetCostSprite("TaskScore", true),
                                             "+" + std::to_string(score), WorldOf(self->Pos_R, *self), {});
            // Takes the claim off at once, so that it is not offered a second time; the rest of
            // the slot keeps its look until the next Refresh.
            self->_privateCanReceiveProperty.SetValue(false);
        });
}

// The checks run in order: a waiting reward must be claimed first, a slot that is counting down or
// has no record is ignored, and a used-up daily limit gives a tip. Only then does the dialog open.
void ViewTask_Common::OnTapReplace() {
    if (CanReceive()) {
        TipsMgr::Inst()->Create("ReceiveRewardFirst", engine::Color::Clear());
        return;
    }
    const Zarn::CommonTaskRecordDetail* record = Record();
    if (record == nullptr || record->GetCommonTaskState() != Zarn::CommonTaskState::ToBeDone)
        return;
    if (!Profile()->CanReplaceToday()) {
        TipsMgr::Inst()->Create("ChangeTaskLimit", Zarn::UIDataUtils::GREEN_TXT_COLOR);
        return;
    }
    engine::Ref<ViewTask_Common> self(this);
    const std::string message =
        Zarn::LanguageManager::GetValue("ChangeTaskDesc", CommonTaskTexts::Of(record->taskId).name);
    // Nothing is sent until the player confirms. The slot is tested both when the dialog is
    // answered and when the server replies, since it may be destroyed during either wait.
    DialogPage::Show("ChangeTaskTitle", message, "ChangeTaskTip", "Cancel", {}, "Ok", DialogPage::Handler([self] {
                         if (!self)
                             return;
                         Zarn::AsyncRPCExtensions::OnRequestCompleted(
                             Zarn::CommonTaskProfile::ManualReplaceCommonTask(self->_slotKey),
                             [self](const Zarn::JsonRPCResult& reply) {
                                 if (!self)
                                     return;
                                 // The server may still refuse for the daily limit after the local
                                 // check passed, and then the same tip is shown. Other failures
                                 // leave the slot as it is, without a message here.
                                 if (reply.Success())
                                     self->Refresh(self->_slotKey);
                                 else if (reply.Code() == Zarn::RPCCode::TaskCantRefreshOverOncePerDay)
                                     TipsMgr::Inst()->Create("ChangeTaskLimit", Zarn::UIDataUtils::GREEN_TXT_COLOR);
                             });
                     }),
                     true, true);
}

} // namespace ZarnGUI
