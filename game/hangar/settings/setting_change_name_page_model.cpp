/*
 * Fills the naming pop-up for one of three cases (first naming, free rename, paid rename) and
 * takes a typed name through its checks to the server. Refresh must run before the right button is
 * used, because the confirmation reads the need for diamonds and the price from the properties it
 * set. A name that passes the checks is sent at once when it is the first one. Otherwise a dialog
 * comes between, and for a paid rename the purchase flow too.
 */
#include "game/hangar/settings/setting_change_name_page_model.h"

#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_alias_profile.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/filter_word_manager.h"
#include "game/ui/pages/i18n/input_filter.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

constexpr const char* kDiamond = "diamond";

void Tip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

std::string Trim(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    // Two blanks, "Ace Pilot" and one more blank give first = 2 and last = 10, so 10 - 2 + 1 = 9
    // characters are kept; blanks inside the name stay.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The tutorial profile decides this, not whether the player has a name yet.
bool IsFirstNaming() {
    return !Zarn::ProfileMgr::Get<Zarn::TutorialProfile>()->IsComplete(Zarn::TutorialStage::ChangeName);
}

} // namespace

// The button labels are the same in all three cases, so they are set here and Refresh leaves them
// alone.
Setting_ChangeNamePageModel::Setting_ChangeNamePageModel(AbstractPage* page) : AbstractModel(page) {
    _privateLeftBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Cancel"));
    _privateRightBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Ok"));
}

void Setting_ChangeNamePageModel::Refresh() {
    if (IsFirstNaming()) {
        _privateSilenceProperty.SetValue(true);
        // In both free cases the price, its colour and the enough flag keep their former values,
        // so they mean something only while NeedDiamond is true.
        _privateNeedDiamondProperty.SetValue(false);
        _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("InputNameTitle"));
        _privateMessageProperty.SetValue(Zarn::LanguageManager::GetValue("InputNameMsg"));
        return;
    }
    _privateSilenceProperty.SetValue(false);
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ChangeName"));
    if (Zarn::ProfileMgr::Get<Zarn::UserAliasProfile>()->CanUserAliasChange()) {
        _privateNeedDiamondProperty.SetValue(false);
        _privateMessageProperty.SetValue(Zarn::LanguageManager::GetValue("ChangeNameTips_1"));
        return;
    }
    const std::int32_t price = Zarn::CfgDataCollection::GetMiscCfgData()->ChangeNameDiamond();
    _privateNeedDiamondProperty.SetValue(true);
    _privateDiamondProperty.SetValue(price);
    const bool enough = Zarn::ResHelper::IsResEnough(Zarn::ResCost(kDiamond, price), false);
    _privateDiamondTxtColorProperty.SetValue(enough ? engine::Color::White() : Zarn::UIDataUtils::RED_TXT_COLOR);
    _privateIsDiamondEnoughProperty.SetValue(enough);
    _privateMessageProperty.SetValue(Zarn::LanguageManager::GetValue("ChangeNameTips_2", price));
}

void Setting_ChangeNamePageModel::OnTapLeftBtn() {
    if (Page)
        Page->Hide(true);
}

void Setting_ChangeNamePageModel::OnTapRightBtn() {
    std::string name = Trim(UserAlias());
    if (name.empty()) {
        Tip("NameIsNull");
        return;
    }
    bool filtered = false;
    Zarn::FilterWordManager::Filter(name, filtered);
    // One filtered word refuses the whole name; the pop-up stays open for another try.
    if (filtered) {
        Tip("SensitiveWordsWarning");
        return;
    }
    const std::int32_t limit = Zarn::CfgDataCollection::GetMiscCfgData()->UserAliasCharacterLimit();
    // The filter can change the name or leave nothing of it, so the result goes back to the
    // property and is tested for emptiness again. The comparison with the current name also uses
    // this cleaned form.
    name = Zarn::InputFilter::Filter(name, limit);
    SetUserAlias(name);
    if (name.empty())
        return;
    if (name == Zarn::UserProfile::Inst().UserAlias()) {
        Tip("NameNotChanged");
        return;
    }
    if (IsFirstNaming()) {
        // The naming itself completes the guide's stage; the stage sends nothing of its own meanwhile.
        Zarn::KVRepLite::SetKeyValue("BlockTutorialRequest", engine::Value(true), 3.0f);
        SendChangeAlias(name);
        OnTapLeftBtn();
        return;
    }
    // Copied because the pop-up is told to hide before the dialog is answered. The handler
    // captures plain values and calls a static method, so it does not need the model to be alive.
    const bool paid = NeedDiamond();
    const std::int32_t price = Diamond();
    DialogPage::Show("ChangeNameConfirmTitle", Zarn::LanguageManager::GetValue("ChangeNameConfirmMsg") + "\n\n" + name,
                     "", "OK", DialogPage::Handler([name, paid, price] {
                         if (!paid) {
                             SendChangeAlias(name);
                             return;
                         }
                         // The balance is not tested here: IsDiamondEnough only serves the
                         // display, and the purchase is started either way with the price the
                         // player was shown.
                         Zarn::PurchaseWorkflow::Inst().StartPurchase(
                             Zarn::ResCost(kDiamond, price),
                             Zarn::PurchaseWorkflow::Action([name] { SendChangeAlias(name); }));
                     }),
                     true, true);
    OnTapLeftBtn();
}

void Setting_ChangeNamePageModel::SendChangeAlias(const std::string& alias) {
    // The reply's "UserAlias" renames the player through the user profile.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::BlockedRequest("ProfileLogic:ChangeAlias", {engine::Value(alias)}), {});
}

} // namespace ZarnGUI
