/*
 * Turns the server's replies about account links into dialogs, and the player's answers into
 * further requests or an account switch. Each public request sends the platform name with one id
 * or code, and passes the reply to its handler. A check can lead to a switch or a binding. A link
 * code leads to a confirmation page, then a replace request, whose reply names the account to
 * enter. Both ways of changing account end in the same private step, which stores the new id and
 * then switches.
 */
#include "game/platform/social/account_binding_mgr.h"

#include "engine/reflect/convert.h"
#include "game/core/base/messenger.h"
#include "game/core/utils/utils.h"
#include "game/data/config/game_config.h"
#include "game/net/account/identifys.h"
#include "game/net/client.h"
#include "game/platform/social/social_manager.h"
#include "game/startup/login/account_page_tips.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace Zarn {

namespace {

const engine::Value* Member(const engine::ValueDict& reply, std::string_view key) {
    return reply.Find(std::string(key));
}

// Reads a member as text, with a missing or null member giving an empty string. Other types go
// through ToString, so an id need not be sent as a JSON string.
std::string TextOf(const engine::ValueDict& object, std::string_view key) {
    const engine::Value* value = object.Find(std::string(key));
    return value != nullptr && !value->IsNone() ? value->ToString() : std::string();
}

} // namespace

void AccountBindingMgr::CheckAccount(const std::string& platformAccountId) {
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("AccountLogic:CheckAccount",
                               {engine::Value(GameConfig::PlatformName()), engine::Value(platformAccountId)}),
        [](const JsonRPCResult& reply) { OnCheckAccount(reply.Map()); });
}

// Chooses the dialog by which key the reply holds. "SwitchBindingData" is looked at first and ends
// the method, so a reply with both keys offers the switch only; a reply with neither shows
// nothing.
void AccountBindingMgr::OnCheckAccount(const engine::ValueDict& reply) {
    const std::string platform = GameConfig::PlatformName();
    if (const engine::Value* data = Member(reply, "SwitchBindingData")) {
        const auto object = data->AsDict();
        if (!object)
            return;
        const ZarnGUI::AccountBrief other = ZarnGUI::ReadAccountBrief(data);
        // Taken out as a string of its own, because the Ok handler runs after this method has
        // returned and must not refer into the reply.
        const std::string userId = TextOf(*object, "UserId");
        // The platform name is built into the text keys: for a platform "Foo" the title key is
        // "SwitchFooBindingDataWarnTitle". Cancel signs out of the platform account and leaves the
        // game account as it is.
        ZarnGUI::DialogPage::Show(
            "Switch" + platform + "BindingDataWarnTitle",
            LanguageManager::GetValue("Switch" + platform + "BindingDataWarnMsg", engine::Value(other.alias),
                                      engine::Value(other.level)),
            "", "Cancel", [] { SocialManager::Inst().Logout(); }, "Ok", [userId] { SwitchTo(userId); }, true, true);
        return;
    }
    if (Member(reply, "RecommendToBinding") == nullptr)
        return;
    // Binding is sent only when the player presses Ok; Cancel signs out of the platform account,
    // as in the switch dialog.
    ZarnGUI::DialogPage::Show(
        "BindingAccount", "Binding" + platform + "Confirm", "", "Cancel", [] { SocialManager::Inst().Logout(); }, "Ok",
        [platform] {
            // The sign-in is checked again at the press, since it may have ended while the dialog
            // was open. The user id is also read now, so the request carries the current one.
            SocialManager& social = SocialManager::Inst();
            if (!social.Authed())
                return;
            AsyncRPCExtensions::OnRequestSuccess(
                Client::BlockedRequest("AccountLogic:BindingAccount",
                                       {engine::Value(platform), engine::Value(social.GetUserId().value_or(""))}),
                [](const JsonRPCResult&) { Messenger<>::Broadcast("BindingSuccess"); });
        },
        true, true);
}

// Asks the server to make the replacement; the device changes account only when the reply names
// the new user id.
void AccountBindingMgr::ReplaceAccount(const std::string& newUserId) {
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("AccountLogic:ReplaceAccount",
                               {engine::Value(GameConfig::PlatformName()), engine::Value(newUserId)}),
        [](const JsonRPCResult& reply) { OnReplaceAccount(reply.Map()); });
}

void AccountBindingMgr::OnReplaceAccount(const engine::ValueDict& reply) {
    // A missing or null id leaves the device on its present account.
    if (const engine::Value* newUserId = Member(reply, "NewUserId"); newUserId != nullptr && !newUserId->IsNone())
        SwitchTo(newUserId->ToString());
}

void AccountBindingMgr::LinkToOtherDevice(const std::string& linkCode) {
    // Waits for completion rather than success, because the handler needs the result code to show
    // a refusal to the player.
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest("AccountLogic:LinkToOtherDevice",
                               {engine::Value(GameConfig::PlatformName()), engine::Value(linkCode)}),
        [](const JsonRPCResult& reply) { OnLinkToOtherDevice(reply.Code(), reply.Map()); });
}

void AccountBindingMgr::OnLinkToOtherDevice(std::int32_t code, const engine::ValueDict& reply) {
    // Any code but 0 is a refusal, and the code itself is the tip's text: 12 shows as "12".
    if (code != 0) {
        ZarnGUI::TipsMgr::Inst()->Create(std::to_string(code), engine::Color::Clear());
        return;
    }
    const engine::Value* data = Member(reply, "OtherDeviceData");
    const auto object = data != nullptr ? data->AsDict() : nullptr;
    if (!object)
        return;
    const ZarnGUI::AccountBrief other = ZarnGUI::ReadAccountBrief(data);
    const std::string userId = TextOf(*object, "UserId");
    // One localized word serves twice, in the tip shown to the player and as the page's "keyCode",
    // so the two agree in each language.
    const std::string confirm = LanguageManager::GetValue("Confirm");
    // The arguments alternate between key and value. The "handle" delegate holds its own copy of
    // the user id and starts the replace request, so nothing is changed on the server until the
    // page calls it.
    auto param = ZarnGUI::PageParam::Hash(
        "msg", LanguageManager::GetValue("ReplaceConfirmMsg", engine::Value(other.alias), engine::Value(other.level)),
        "tip", LanguageManager::GetValue("ReplaceConfirmTip", engine::Value(confirm)), "handle",
        engine::ToValue(engine::Delegate<void()>([userId] { ReplaceAccount(userId); })), "keyCode", confirm, "title",
        "ReplaceConfirmTitle", "wrongTips", "WrongText");
    ZarnGUI::PageMgr::ShowPopPage("PopPage_ReplaceAccountConfirmPage", param.get());
}

// The id is stored before the switch begins, so that the login that follows reads the new one.
void AccountBindingMgr::SwitchTo(const std::string& userId) {
    Identifys::SetDeviceId(userId);
    Utils::SwitchAccount();
}

} // namespace Zarn
