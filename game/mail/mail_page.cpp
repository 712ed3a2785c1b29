/*
 * Fills the mail list and the opened mail from the three boxes, and passes the player's taps back
 * to them. A tab tap stores the tab, drops the selection and calls RefreshPage, which rebuilds the
 * rows, selects one and sets the foot's buttons. Select shows the row's mail and tells its box
 * that it was read; the box's broadcast runs RefreshPage again inside Select. List rows and reward
 * items are fetched by index and refilled, so a fill also resets the fields its content does not
 * use. Receiving passes through CheckAttachment, and deleting waits for a dialog.
 */
#include "game/mail/mail_page.h"

#include "game/activities/activity_manager.h"

#include "engine/base/value_list.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/mail/battle_report_handler.h"
#include "game/mail/sys_mail_handler.h"
#include "game/mail/sys_mail_wrapper.h"
#include "game/teams/mail/team_mail_handler.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

constexpr float kGarageVolumeScale = 0.5f;
constexpr const char* kSendTimeFormat = "HH:mm";
// Listen walks this one list both to add and to remove, so an event added here is also released
// when the page is dismissed.
constexpr const char* kUpdateEvents[] = {"MSG_SysMailUpdate", "MSG_TeamMailUpdate", "MSG_BattleReportUpdate"};

void ShowTip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color{0, 0, 0, 0});
}

// The day's text and the hour and minute, joined by a space; empty while there is no TimeManager
// to convert the stamp.
std::string SendTime(std::int64_t createAt) {
    if (!Zarn::TimeManager::Exist())
        return {};
    const engine::DateTime sent = Zarn::TimeManager::Inst()->TimestampToClientTrustyTime(static_cast<double>(createAt));
    return Zarn::DateText::Day(sent) + " " + sent.ToString(kSendTimeFormat);
}

// Null for a row without a mail and also for a team mail, so callers use the result as their test
// of the row's kind.
std::shared_ptr<Zarn::SysMail> AsSysMail(const MailItem& row) {
    return std::dynamic_pointer_cast<Zarn::SysMail>(row.mail);
}

std::shared_ptr<Zarn::TeamMail> AsTeamMail(const MailItem& row) {
    return std::dynamic_pointer_cast<Zarn::TeamMail>(row.mail);
}

/// The sender of a team mail: his title when he sent it, and his name.
std::string TeamSender(const Zarn::TeamMail& mail) {
    return Zarn::LocalizeUtils::GetTeamTitle(mail.SenderTitle) + " " + mail.SenderName;
}

// The status alone is not enough: a mail marked as waiting whose attachment text is empty has
// nothing to hand out. The row's attachment sign, the receive button and "receive all" share this
// test.
bool Waiting(const Zarn::SysMail& mail) {
    return mail.ReceiveStatus == Zarn::MailStatus::kAttachmentWaiting && !mail.Attachment.empty();
}

/// What "delete read" takes from the system box: mails whose attachment was received, and read
/// mails that had none.
bool Deletable(const Zarn::SysMail& mail) {
    // A read mail whose attachment still waits meets neither condition and so does not light the
    // delete button; a received one counts whatever its read status is.
    return mail.ReceiveStatus == Zarn::MailStatus::kReceived ||
           (mail.ReadStatus == Zarn::MailStatus::kRead && mail.ReceiveStatus == Zarn::MailStatus::kNothingToReceive);
}

} // namespace

void MailPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    PageHepler::Init(_privateEconomyList, {"gold", "diamond"});
}

void MailPage::OnProfileUpdated() {
    RefreshPage();
}

void MailPage::OnBringIn() {
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(kGarageVolumeScale);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("MailSystem"));
    _privateIsChineseProperty.SetValue(Zarn::LanguageManager::IsChinese());
    lastSysMailPosition = lastTeamMailPosition = lastBattleReportPosition = 0;
    lastSelectMailItem = nullptr;
    // Listening starts before the first tab opens, because opening it may mark the first mail
    // read, and the box's broadcast of that has to reach this page.
    Listen(true);
    OnTapLeftBtn(engine::ValueList{engine::Value(kSystemTab)});
}

void MailPage::OnDismiss(bool destroyed) {
    Listen(false);
    AbstractPage::OnDismiss(destroyed);
}

void MailPage::Listen(bool on) {
    // The delegates are built anew on each call, so removal relies on two delegates for the same
    // object and method comparing equal.
    const Zarn::ItemSelectDelegate select{this, &MailPage::SelectMailItem};
    const Zarn::Messenger<>::Callback refresh{this, &MailPage::RefreshPage};
    if (!on) {
        _privateMailItemList.OnItemSelect.Remove(select);
        for (const char* event : kUpdateEvents)
            Zarn::Messenger<>::RemoveListener(event, refresh);
        return;
    }
    _privateMailItemList.OnItemSelect.Add(select);
    for (const char* event : kUpdateEvents)
        Zarn::Messenger<>::AddListener(event, refresh);
}

void MailPage::OnTapClose() {
    PageMgr::ShowBasePage("MainPage");
}

void MailPage::OnTapSystemTab() {
    OnTapLeftBtn(engine::ValueList{engine::Value(kSystemTab)});
}
void MailPage::OnTapTeamTab() {
    OnTapLeftBtn(engine::ValueList{engine::Value(kTeamTab)});
}
void MailPage::OnTapReportTab() {
    OnTapLeftBtn(engine::ValueList{engine::Value(kReportTab)});
}

void MailPage::OnTapLeftBtn(const engine::ValueList& parameters) {
    // A missing parameter, or one that is no number, opens the system tab.
    const std::int32_t index = parameters.Empty() ? 0 : parameters[0].TryToInt32().value_or(0);
    _privateMailTypeIndexProperty.SetValue(index);
    // True for a player who is in no team, and only on the team tab once the team function is
    // open.
    _privateIsInTeamProperty.SetValue(!Zarn::UserProfile::Inst().InTeam() && index == kTeamTab &&
                                      Zarn::GameFuncMgr::IsTeamOpened());
    // The page shown over the former tab is hidden before the refresh, since the refresh may
    // itself show LockPage for the team tab.
    if (CurrentShownTabPage.Get() != nullptr)
        CurrentShownTabPage.Get()->Hide(false);
    // An empty tab selects nothing, so a row kept from the former tab would let OnTapReceive act
    // on a mail that is no longer shown.
    lastSelectMailItem = nullptr;
    RefreshPage();
}

// Returns a reference because Select and OnTapDeleteRead write the shown tab's position through
// it, while RefreshPage reads it.
std::int32_t& MailPage::LastPosition() {
    switch (MailTypeIndex()) {
    case kTeamTab:
        return lastTeamMailPosition;
    case kReportTab:
        return lastBattleReportPosition;
    default:
        return lastSysMailPosition;
    }
}

void MailPage::RefreshPage() {
    // Counted before the rows are rebuilt, as the comparison below needs the old length. With row
    // 2 remembered, going from 5 rows to 6 selects row 2 again, while going from 5 to 4 selects
    // row 0. The position is an index and does not follow a mail that moves.
    const int before = _privateMailItemList.Count();
    RefreshMailItem();
    const int rows = _privateMailItemList.Count();
    if (HasMail() && rows > 0) {
        // The tab's remembered row while the list did not shrink, and only while that row is in
        // this tab's list; otherwise the newest mail.
        std::int32_t position = before > 0 && rows >= before ? LastPosition() : 0;
        if (position < 0 || position >= rows)
            position = 0;
        // While a box is being told of a read mail, this call comes from that box's broadcast and
        // only redraws the selection.
        Select(_privateMailItemList.GetItem(position), !_markingRead);
    }
    PageHepler::RefreshVal(_privateEconomyList);
    RefreshFootButtons();
}

// Works from the boxes' own lists and not from the rows. The flags start as false, so a box that
// does not exist leaves its buttons unlit, and canReceive can become true only on the system tab.
void MailPage::RefreshFootButtons() {
    // The foot's buttons are lit only while they have something to do in the shown box.
    const auto unread = [](const auto& mail) { return mail->ReadStatus == Zarn::MailStatus::kUnread; };
    const auto read = [](const auto& mail) { return mail->ReadStatus == Zarn::MailStatus::kRead; };
    bool canRead = false;
    bool canDelete = false;
    bool canReceive = false;
    switch (MailTypeIndex()) {
    case kSystemTab:
        if (Zarn::SysMailHandler::Exist()) {
            const auto& mails = Zarn::SysMailHandler::Inst()->Mails;
            canRead = std::ranges::any_of(mails, unread);
            // The system box needs more than the read status here, because a read mail may still
            // hold an attachment.
            canDelete = std::ranges::any_of(mails, [](const auto& mail) { return Deletable(*mail); });
            canReceive = std::ranges::any_of(mails, [](const auto& mail) { return Waiting(*mail); });
        }
        break;
    case kReportTab:
        if (Zarn::BattleReportHandler::Exist()) {
            const auto& reports = Zarn::BattleReportHandler::Inst()->BattleReports;
            canRead = std::ranges::any_of(reports, unread);
            canDelete = std::ranges::any_of(reports, read);
        }
        break;
    default:
        if (Zarn::UserProfile::Inst().InTeam() && Zarn::TeamMailHandler::Exist()) {
            const auto& mails = Zarn::TeamMailHandler::Inst()->Mails;
            canRead = std::ranges::any_of(mails, unread);
            canDelete = std::ranges::any_of(mails, read);
        }
        break;
    }
    _privateCanReadAllProperty.SetValue(canRead);
    _privateCanDeleteReadProperty.SetValue(canDelete);
    _privateCanReceiveAllProperty.SetValue(canReceive);
}

void MailPage::RefreshMailItem() {
    int count = 0;
    // Hands out the rows from the front and counts them. A row may come from another tab's fill,
    // so every branch below sets the same full set of fields.
    const auto next = [&] { return Zarn::UIBindingHelper::GetItem(count++, _privateMailItemList); };
    // Cleared up front because a tab without mails selects nothing, and then RefreshMailInfo does
    // not run to clear it.
    _privateHasAttachmentProperty.SetValue(false);
    switch (MailTypeIndex()) {
    case kReportTab: {
        const bool exists = Zarn::BattleReportHandler::Exist();
        _privateHasMailProperty.SetValue(exists && !Zarn::BattleReportHandler::Inst()->BattleReports.empty());
        _privateIsTipActiveProperty.SetValue(!HasMail());
        if (!HasMail()) {
            _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue("NoBattleMail"));
            break;
        }
        for (const auto& report : Zarn::BattleReportHandler::Inst()->BattleReports) {
            const auto row = next();
            row->SetType(kReportTab);
            row->mail = nullptr;
            row->battleReport = report;
            row->SetTime(GetMailItemTime(report->CreateAt));
            row->SetMailTitle(GetBattleReportTitle(report->GameMode));
            row->SetIsRead(report->ReadStatus == Zarn::MailStatus::kRead);
            // Shifts the report's -1, 0 and 1 to the row's 0 for lost, 1 for a draw and 2 for won.
            row->SetGameResult(report->GameResult + 1);
            row->SetHasAttachment(false);
            row->SetHasTip(!row->IsRead());
        }
        break;
    }
    case kTeamTab:
        // Starts as false so that leaving early for the lock page keeps RefreshPage from selecting
        // a row.
        _privateHasMailProperty.SetValue(false);
        if (!Zarn::GameFuncMgr::IsTeamOpened()) {
            _privateIsTipActiveProperty.SetValue(false);
            ShowTabPage("LockPage", PageParam::Hash("Func", std::string("Mail_Team")).get());
            break;
        }
        if (Zarn::UserProfile::Inst().InTeam() && Zarn::TeamMailHandler::Exist())
            _privateHasMailProperty.SetValue(!Zarn::TeamMailHandler::Inst()->Mails.empty());
        _privateIsTipActiveProperty.SetValue(!HasMail());
        if (!HasMail()) {
            // The empty list has two reasons, and the text tells them apart: a team without mails,
            // or a player without a team.
            _privateTipProperty.SetValue(
                Zarn::LanguageManager::GetValue(Zarn::UserProfile::Inst().InTeam() ? "NoTeamMail" : "NotInTeamTitle"));
            break;
        }
        for (const auto& mail : Zarn::TeamMailHandler::Inst()->Mails) {
            const auto row = next();
            row->SetType(kTeamTab);
            row->mail = mail;
            row->battleReport = nullptr;
            row->SetMailTitle(mail->Title);
            row->SetTime(GetMailItemTime(mail->CreateAt));
            row->SetIsRead(mail->ReadStatus == Zarn::MailStatus::kRead);
            row->SetHasAttachment(false);
            row->SetGameResult(0);
            row->SetHasTip(!row->IsRead());
        }
        break;
    default: {
        const bool exists = Zarn::SysMailHandler::Exist();
        _privateHasMailProperty.SetValue(exists && !Zarn::SysMailHandler::Inst()->Mails.empty());
        _privateIsTipActiveProperty.SetValue(!HasMail());
        if (!HasMail()) {
            _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue("NoSystemMails"));
            break;
        }
        for (const auto& mail : Zarn::SysMailHandler::Inst()->Mails) {
            const auto row = next();
            row->SetType(kSystemTab);
            row->mail = mail;
            row->battleReport = nullptr;
            row->SetMailTitle(Zarn::SysMailWrapper(mail).GetMailTitle());
            row->SetTime(GetMailItemTime(mail->CreateAt));
            row->SetIsRead(mail->ReadStatus == Zarn::MailStatus::kRead);
            row->SetHasAttachment(Waiting(*mail));
            row->SetGameResult(0);
            // An unread mail has the dot in any case. A read one keeps it only while its
            // attachment waits, so this line must follow the two setters it reads from.
            row->SetHasTip(row->IsRead() ? row->HasAttachment() : true);
        }
        break;
    }
    }
    // count is the number of rows filled, and 0 on every path that broke off early. Going from 5
    // system mails to 2 reports passes 2, so the surplus rows do not stay behind with old mails.
    PageHepler::RemoveMoreoutItem(count, &_privateMailItemList);
    // With no row to select, nothing else would take away the former mail's rewards and its
    // receive button.
    if (count == 0) {
        _privateRewardItemList.Clear();
        _privateCanReceiveProperty.SetValue(false);
    }
}

// The list calls this for the player's own choice, so the box is told. A row of another type casts
// to null, which Select ignores.
void MailPage::SelectMailItem(std::shared_ptr<Zarn::ItemContext> row) {
    Select(std::dynamic_pointer_cast<MailItem>(row), true);
}

void MailPage::Select(const std::shared_ptr<MailItem>& row, bool tellBox) {
    if (row == nullptr)
        return;
    row->SetIsSelect(true);
    if (lastSelectMailItem != nullptr && lastSelectMailItem != row &&
        lastSelectMailItem->PositionIndex < _privateMailItemList.Count())
        lastSelectMailItem->SetIsSelect(false);
    // Clears every other row and not just the last one: after a tab change lastSelectMailItem is
    // null, while a refilled row may still carry its old selected flag.
    for (const auto& other : _privateMailItemList.Items())
        if (other != row)
            other->SetIsSelect(false);
    // Both must be stored before the box is told. If the player taps row 4, the refresh inside
    // Read looks up LastPosition and has to find 4; otherwise it would select the former row again
    // and show that mail.
    lastSelectMailItem = row;
    LastPosition() = row->PositionIndex;
    // Telling a box broadcasts its change, which refreshes this page: that refresh selects the
    // row again without telling the box once more, so a mail whose row will not change is not
    // asked about for ever.
    if (tellBox && !row->IsRead() && !_markingRead) {
        _markingRead = true;
        if (row->battleReport != nullptr && Zarn::BattleReportHandler::Exist())
            Zarn::BattleReportHandler::Inst()->Read(row->battleReport);
        else if (const auto mail = AsSysMail(*row); mail != nullptr && Zarn::SysMailHandler::Exist())
            Zarn::SysMailHandler::Inst()->Read(mail);
        else if (const auto teamMail = AsTeamMail(*row); teamMail != nullptr && Zarn::TeamMailHandler::Exist())
            Zarn::TeamMailHandler::Inst()->Read(teamMail);
        _markingRead = false;
    }
    _privateMailItemList.SelectedItem = nullptr;
    // Comes after the box was told, since the test above needs the row's old value, and the
    // refresh in between may have refilled the row from a mail still marked unread.
    row->SetIsRead(true);
    RefreshMailInfo(*row);
}

void MailPage::RefreshMailInfo(const MailItem& row) {
    // The default sender, which battle reports and system mails keep; only a team mail replaces
    // it.
    _privateMailSenderProperty.SetValue(Zarn::LanguageManager::GetValue("SystemMail"));
    if (row.battleReport != nullptr) {
        _privateHasAttachmentProperty.SetValue(false);
        _privateCanReceiveProperty.SetValue(false);
        _privateMailTitleProperty.SetValue(GetBattleReportTitle(row.battleReport->GameMode));
        _privateMailContentProperty.SetValue(GetBattleReportContent(*row.battleReport));
        _privateMailSendTimeProperty.SetValue(SendTime(row.battleReport->CreateAt));
        return;
    }
    if (const auto teamMail = AsTeamMail(row)) {
        _privateHasAttachmentProperty.SetValue(false);
        _privateCanReceiveProperty.SetValue(false);
        _privateMailSenderProperty.SetValue(TeamSender(*teamMail));
        _privateMailTitleProperty.SetValue(teamMail->Title);
        _privateMailContentProperty.SetValue(teamMail->Content);
        _privateMailSendTimeProperty.SetValue(SendTime(teamMail->CreateAt));
        return;
    }
    const auto mail = AsSysMail(row);
    if (mail == nullptr)
        return;
    const Zarn::SysMailWrapper wrapper(mail);
    _privateMailTitleProperty.SetValue(wrapper.GetMailTitle());
    _privateMailContentProperty.SetValue(wrapper.GetMailContent());
    _privateMailSendTimeProperty.SetValue(SendTime(mail->CreateAt));
    _privateHasAttachmentProperty.SetValue(!mail->Attachment.empty());
    _privateCanReceiveProperty.SetValue(Waiting(*mail));
    if (mail->Attachment.empty())
        return;
    // Has to be set before the loop, where each reward item copies it through IsReceive().
    _privateIsReceiveProperty.SetValue(mail->ReceiveStatus == Zarn::MailStatus::kReceived);
    int count = 0;
    for (const auto& [key, amount] : GetMailRewardDic({mail->Attachment})) {
        const auto item = Zarn::UIBindingHelper::GetItem(count++, _privateRewardItemList);
        // Puts the pair back into the "key:amount" form that RewardContentItem is built from:
        // "gold" with 100 becomes "gold:100".
        item->rewardItem = Zarn::RewardContentItem(key + ":" + std::to_string(amount));
        // The prefix is 6 characters long, so a key such as "FJ-ID-12" gives the plane code "12".
        // Any other key goes through the reward lookup for its picture.
        const bool plane = key.starts_with("FJ-ID-");
        item->SetIsPlane(plane);
        // Both pictures are written each time, one of them empty, so a reused item does not keep
        // the picture of the other kind.
        item->SetPlaneIcon(plane ? key.substr(6) : std::string());
        item->SetIcon(plane ? std::string() : Zarn::UIDataUtils::GetRewardIcon(item->rewardItem));
        item->SetAmount(amount);
        item->SetName(Zarn::LocalizeUtils::GetRewardResName(item->rewardItem));
        item->SetIsReceived(IsReceive());
    }
    PageHepler::RemoveMoreoutItem(count, &_privateRewardItemList);
}

// The mail's state is tested again here, so a tap on a mail that is not waiting does nothing.
void MailPage::OnTapReceive() {
    const auto mail = lastSelectMailItem != nullptr ? AsSysMail(*lastSelectMailItem) : nullptr;
    if (mail == nullptr || !Waiting(*mail))
        return;
    // The lambda holds the mail itself and not the row. A refresh while a warning is open may
    // refill the row, yet the mail received is still the one that was checked. The box is looked
    // up again because the lambda may run later.
    CheckAttachment(GetMailRewardDic({mail->Attachment}), [mail] {
        if (Zarn::SysMailHandler::Exist())
            Zarn::SysMailHandler::Inst()->Receive(mail, {});
    });
}

void MailPage::OnTapReceiveAll() {
    std::vector<std::string> attachments;
    if (Zarn::SysMailHandler::Exist())
        for (const auto& mail : Zarn::SysMailHandler::Inst()->Mails)
            if (Waiting(*mail))
                attachments.push_back(mail->Attachment);
    // All waiting attachments are pooled first, so the warnings are asked once for the whole lot
    // and not once per mail.
    const RewardDic all = GetMailRewardDic(attachments);
    if (all.empty()) {
        ShowTip("NoReceivableItems");
        return;
    }
    CheckAttachment(all, [] {
        if (Zarn::SysMailHandler::Exist())
            Zarn::SysMailHandler::Inst()->ReceiveAll();
    });
}

void MailPage::OnTapReadAll() {
    const auto& rows = _privateMailItemList.Items();
    if (!std::ranges::any_of(rows, [](const auto& row) { return row->IsRead(); }))
        return;
    switch (MailTypeIndex()) {
    case kSystemTab:
        if (Zarn::SysMailHandler::Exist())
            Zarn::SysMailHandler::Inst()->ReadAll();
        break;
    case kReportTab:
        if (Zarn::BattleReportHandler::Exist())
            Zarn::BattleReportHandler::Inst()->ReadAll();
        break;
    default:
        if (Zarn::TeamMailHandler::Exist())
            Zarn::TeamMailHandler::Inst()->ReadAll();
        break;
    }
    ShowTip("AllMailsRead");
}

void MailPage::OnTapDeleteRead() {
    DialogPage::Show("Tip", "DeleteReadMailsConfirmMsg", "", "Cancel", {}, "Ok", [this] {
        // The position is reset before the box deletes, so that a refresh set off by the deletion
        // starts from the first row. The tab is read when the player confirms, not when the dialog
        // opens.
        LastPosition() = 0;
        switch (MailTypeIndex()) {
        case kSystemTab:
            if (Zarn::SysMailHandler::Exist())
                Zarn::SysMailHandler::Inst()->DeleteAll();
            break;
        case kReportTab:
            if (Zarn::BattleReportHandler::Exist())
                Zarn::BattleReportHandler::Inst()->DeleteAll();
            break;
        default:
            if (Zarn::TeamMailHandler::Exist())
                Zarn::TeamMailHandler::Inst()->DeleteAll();
            break;
        }
        ShowTip("DeleteReadMailsSuccessfully");
    });
}

void MailRewardItem::OnTapShowInfo() {
    if (IsPlane()) {
        // The plane page is opened by the code that PlaneIcon holds, so the prefix must already be
        // cut off.
        PageMgr::ShowPopPage("PopPage_PlaneInfo", PageParam::Hash("planeCode", PlaneIcon(), "IsViewMode", true).get());
        return;
    }
    // Receives a pointer to this item's own field, so the reward shown is the one from the item's
    // latest fill.
    Zarn::ActivityManager::ShowOARewardBubble(&rewardItem, BubbleDirection::Top);
}

} // namespace ZarnGUI
