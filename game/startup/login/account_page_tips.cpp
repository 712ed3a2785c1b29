/*
 * Shared helpers for the account pages: one shows a refusal as a floating tip, and the other two
 * work as a pair, reading another account's name and level from a server reply and showing them in
 * a dialog.
 */
#include "game/startup/login/account_page_tips.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

#include <charconv>

namespace ZarnGUI {

void ShowAccountResultTip(const Zarn::AccountResult& result, engine::Color color) {
    // The text is in the player's words already: it is shown as it stands, not looked up again.
    if (TextTipData* tip = TipsMgr::Inst()->TipData())
        tip->Restart(Zarn::LocalizeUtils::GetAccountResult(result.code, result.msg.value_or("")),
                     TipsMgr::MapColor(color));
}

} // namespace ZarnGUI

namespace ZarnGUI {

AccountBrief ReadAccountBrief(const engine::Value* brief) {
    AccountBrief result;
    const auto dict = brief != nullptr ? brief->AsDict() : nullptr;
    if (!dict)
        return result;
    if (const engine::Value* alias = dict->Find("UserAlias"))
        result.alias = alias->ToString();
    // Stays 0 when the text does not start with a number or the number overflows; parsing stops at
    // the first other character, so "1250.5" gives 1250.
    std::int64_t exp = 0;
    if (const engine::Value* value = dict->Find("Exp")) {
        const std::string text = value->ToString();
        std::from_chars(text.data(), text.data() + text.size(), exp);
    }
    const auto table = Zarn::CfgDataCollection::GetExpCfgData();
    // Without the experience table a valid object still gets level 1, so level 0 marks a value
    // that was no object.
    result.level = table ? table->GetLevel(static_cast<std::int32_t>(exp)) : 1;
    return result;
}

void ShowBoundElsewhereDialog(const AccountBrief& other, const char* namedKey, const char* unnamedKey,
                              engine::Delegate<void()> ok) {
    // The level is shown only together with a name; an empty alias drops both.
    const std::string message =
        other.alias.empty()
            ? Zarn::LanguageManager::GetValue(unnamedKey)
            : Zarn::LanguageManager::GetValue(namedKey, engine::Value(other.alias), engine::Value(other.level));
    DialogPage::Show("Tip", message, "", "Ok", std::move(ok), false, false);
}

} // namespace ZarnGUI
