/*
 * Shows the message of a refused request in the text tip and remembers that text, so that a later
 * withdrawal can tell whether the tip on screen still carries it.
 */
#include "game/teams/create/team_refusal_tip.h"

#include "engine/tween/sequence.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

#include <string>

namespace ZarnGUI {
namespace {

// A function-local static is built on first use and keeps one text for both functions below.
std::string& LastRefusal() {
    static std::string text;
    return text;
}

} // namespace

void ShowTeamRefusal(const Zarn::JsonRPCResult& reply) {
    if (reply.Success() || Zarn::Client::IsNetworkError(reply.Code()))
        return;
    LastRefusal() = Zarn::LocalizeUtils::GetRequestResult(reply.Code(), reply.ErrorMsg().value_or(""));
    if (TextTipData* tip = TipsMgr::Inst()->TipData())
        tip->Restart(LastRefusal(), TipsMgr::MapColor(Zarn::UIDataUtils::RED_TXT_COLOR));
}

void WithdrawTeamRefusal() {
    TextTipData* tip = TipsMgr::Inst()->TipData();
    if (LastRefusal().empty() || tip == nullptr || !tip->sequence || tip->sequence->IsComplete() ||
        tip->text.Get() == nullptr)
        return;
    // The tip may have been restarted with another message since; comparing the texts leaves that
    // one running.
    if (tip->text->GetText() == LastRefusal())
        tip->sequence->Complete();
}

} // namespace ZarnGUI
