/*
 * Runs the tab where a gift code is typed and exchanged. Each change of the code property
 * recomputes whether Redeem is lit, and a tap runs the same two checks, blank and already used,
 * before a request goes out. The used codes live in GiftCodeExchangeProfile and are only read
 * here. The change handler is added on creation and removed on destruction, so it stays attached
 * across a plain dismissal.
 */
#include "game/activities/gift_codes/activity_gift_code.h"

#include "game/activities/gift_codes/gift_code_exchange.h"
#include "game/core/extensions/conversion_extensions.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/client.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

std::string Activity_GiftCode::GetDes() {
    // The channel is asked first, so its text wins whatever the region is.
    if (GameConfigExtensions::IsVantrelChannel())
        return LanguageManager::GetValue("GiftTip_Morvi");
    return LanguageManager::GetValue(GameConfig::Region() == ServerRegion::China ? "GiftTip" : "GiftTip_Global");
}

void Activity_GiftCode::OnCreate() {
    _privateDesProperty.SetValue(GetDes());
    _privateCodeProperty.OnChange.Add({this, &Activity_GiftCode::OnCodeChanged});
}

void Activity_GiftCode::OnObjectDestroyed() {
    _privateCodeProperty.OnChange.Remove({this, &Activity_GiftCode::OnCodeChanged});
    AbstractPage::OnObjectDestroyed();
}

void Activity_GiftCode::OnCodeChanged(bool) {
    // A code this pilot redeemed before is known here: Redeem goes dim for it, while a tap still
    // says why.
    const std::string& code = Code();
    _privateCanRedeemProperty.SetValue(!Extensions::IsNullOrWhiteSpace(code) &&
                                       ProfileMgr::Get<GiftCodeExchangeProfile>()->CanDoExchange(code));
}

void Activity_GiftCode::OnDismiss(bool destroyed) {
    SetCode({});
    AbstractPage::OnDismiss(destroyed);
}

void Activity_GiftCode::OnTapExchange() {
    // A copy, because Code() refers to the property's own string and SetCode below empties it.
    const std::string code = Code();
    if (Extensions::IsNullOrWhiteSpace(code)) {
        TipsMgr::Inst()->Create("-32059", engine::Color::Red());
        return;
    }
    if (!ProfileMgr::Get<GiftCodeExchangeProfile>()->CanDoExchange(code)) {
        TipsMgr::Inst()->Create("-32061", engine::Color::Red());
        return;
    }
    // Sent as typed; the field empties at once, whatever the server answers.
    AsyncRPCExtensions::OnRequestSuccess(
        GiftCodeExchangeProfile::ExchangeGiftCode(code), [](const JsonRPCResult& reply) {
            // A successful call can still carry a refusal: an "errorcode" inside "EP_GCReward"
            // becomes the tip. A missing member, a value that is no dictionary or a None code
            // shows nothing.
            const engine::Value* told = reply.TryGetValue("EP_GCReward");
            const auto result = told != nullptr ? told->AsDict() : nullptr;
            const engine::Value* error = result != nullptr ? result->Find("errorcode") : nullptr;
            if (error != nullptr && !error->IsNone())
                TipsMgr::Inst()->Create(error->ToString(), engine::Color::Red());
        });
    SetCode({});
}

} // namespace ZarnGUI
