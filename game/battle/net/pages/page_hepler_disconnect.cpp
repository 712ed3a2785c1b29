#include "game/ui/pages/page_hepler.h"

#include "game/battle/field/battle_manager.h"
#include "game/battle/net/pages/network_disconnect_page.h"
#include "game/battle/net/pages/room_disconnect_page.h"
#include "game/core/utils/utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

// The page helper's notices of a lost connection to the game server or to a battle room.
namespace ZarnGUI {

void PageHepler::ShowDisconnectPage(std::int32_t code, const std::string& msg) {
    // While the battle's result is being posted its own "Connection Lost" question is up, and its
    // retry leads on once the server is back; a second one over it would only offer to log out.
    if (Zarn::BattleManager::Exist() &&
        (!Zarn::BattleManager::Inst()->OverPageReady() || Zarn::BattleManager::Inst()->ResultPostPending()))
        return;
    NetworkDisconnectPage::Show("DisconnectPage", "ConnectFailed", Zarn::LocalizeUtils::GetRequestResult(code, msg),
                                "OK", NetworkDisconnectPage::Action([] { Zarn::Utils::Logout(); }));
}

void PageHepler::HideDisconnectPage() {
    NetworkDisconnectPage::Hide("DisconnectPage");
}

void PageHepler::ShowRoomDisconnectPage(bool needLogout) {
    if (PageMgr::IsPageActive("PopPage_TerritoryCountTime"))
        PageMgr::Hide("PopPage_TerritoryCountTime", true);
    // The words say what the button does: sign in again, or go back to the page before.
    RoomDisconnectPage::Show("ConnectFailed", needLogout ? "ConnectFailedMsg" : "ServersNoAnswerMsg",
                             RoomDisconnectPage::Action([needLogout] {
                                 if (needLogout)
                                     Zarn::Utils::Logout();
                                 else if (PageMgr::IsPageActive("PopPage_Versus"))
                                     PageMgr::ReturnPage();
                             }));
}

} // namespace ZarnGUI
