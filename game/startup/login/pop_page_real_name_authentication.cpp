#include "game/startup/login/pop_page_real_name_authentication.h"

#include "engine/base/utf16.h"
#include "game/net/client.h"
#include "game/startup/login/account_page_tips.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void PopPage_RealNameAuthentication::OnTapConfirm() {
    if (RealName().empty() || IdCard().empty()) {
        TipsMgr::Inst()->Create("IdentityInformationIsNull", kAccountTipYellow);
        return;
    }
    if (engine::Utf16::Length(IdCard()) != kIdCardLength) {
        TipsMgr::Inst()->Create("IDCardNumberIncorrect", kAccountTipYellow);
        return;
    }
    const engine::Ref<PopPage_RealNameAuthentication> self(this);
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::BlockedRequest("AntiAddictionLogic:RealNameRegister",
                                     {engine::Value(IdCard()), engine::Value(RealName())}),
        [self](const Zarn::JsonRPCResult& reply) {
            if (!reply.Success()) {
                TipsMgr::Inst()->Create("AccountVerificationFailed", kAccountTipYellow);
                return;
            }
            if (self)
                self->Hide(true);
            TipsMgr::Inst()->Create("AccountVerificationSuccessful", kAccountTipWhite);
        });
}

} // namespace ZarnGUI
