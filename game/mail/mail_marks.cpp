// The mail dots: the hangar's mail entry counts every box, each tab of the mail page its own.

#include "game/mail/battle_report_handler.h"
#include "game/mail/sys_mail_handler.h"
#include "game/teams/mail/team_mail_handler.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {

namespace {

// The existence test must come before Inst(): a box that is not there counts as 0 mails, so a mark
// can be refreshed without its box.
std::int32_t SysMailCount() {
    return SysMailHandler::Exist() ? SysMailHandler::Inst()->MailsCnt() : 0;
}

std::int32_t TeamMailCount() {
    return TeamMailHandler::Exist() ? TeamMailHandler::Inst()->MailsCnt() : 0;
}

std::int32_t ReportCount() {
    return BattleReportHandler::Exist() ? BattleReportHandler::Inst()->MailsCnt() : 0;
}

} // namespace

// With 2 system mails, no team mail and 1 report the mark is given 3; it gets 0 only when the
// three counts add up to nothing. When MarkSkipFlag says so, the function ends before any count is
// taken.
void MarkMgr::RedPoint_Mail(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(SysMailCount() + TeamMailCount() + ReportCount(), MarkStatus::Default);
}

void MarkMgr::RedPoint_Mail_System(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(SysMailCount(), MarkStatus::Default);
}

void MarkMgr::RedPoint_Mail_Team(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(TeamMailCount(), MarkStatus::Default);
}

void MarkMgr::RedPoint_Mail_BattleReport(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(ReportCount(), MarkStatus::Default);
}

} // namespace Zarn
