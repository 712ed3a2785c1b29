#include "game/teams/create/team_refusal_tip.h"

#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void ShowTeamRefusal(const Zarn::JsonRPCResult& reply) {
    if (reply.Success() || Zarn::Client::IsNetworkError(reply.Code()))
        return;
    if (TextTipData* tip = TipsMgr::Inst()->TipData())
        tip->Restart(Zarn::LocalizeUtils::GetRequestResult(reply.Code(), reply.ErrorMsg().value_or("")),
                     TipsMgr::MapColor(Zarn::UIDataUtils::RED_TXT_COLOR));
}

} // namespace ZarnGUI
