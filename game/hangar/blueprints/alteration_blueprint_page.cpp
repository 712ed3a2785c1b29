/*
 * Runs the blueprint tab and the exchange mode that other pages share. The mode, the chosen prop
 * and its category are static, so they outlive a single page object, while each open page shows
 * the mode through a property of its own. SelectBp2Exchange fills this state and then opens the
 * list; OnTapCancel clears it and returns to the props. Both change tabs through ClickButton.
 */
#include "game/hangar/blueprints/alteration_blueprint_page.h"

#include "game/core/base/messenger.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/refit/pop_page_alteration.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr std::string_view kSuperGold = "CJJB";
constexpr std::string_view kRandomScroll = "LTJZ_RY";
constexpr std::string_view kCardPrefix = "LTZHK_";
constexpr const char* kOwnHighlight = "#3CC8FFFF";

/// The category named after a prop id's first underscore; -1 when it names none.
std::int32_t PropCategory(std::string_view resId) {
    const auto underscore = resId.find('_');
    if (underscore == std::string_view::npos)
        return -1;
    // For "LTZHK_S" the underscore is at 5 and "S" is parsed. An id that ends in the underscore
    // passes an empty text, since substr accepts a start equal to the length.
    const auto category = ParsePlaneCategory(resId.substr(underscore + 1));
    return category ? static_cast<std::int32_t>(*category) : -1;
}

} // namespace

void Alteration_BlueprintPage::SetIsForExchanging(bool value) {
    _isForExchanging = value;
    // Either page may not exist yet; the cast then gives null and only the shared flag changes.
    auto* tab = dynamic_cast<Alteration_BlueprintPage*>(PageMgr::GetExistedPage("Alteration_BlueprintPage"));
    auto* refit = dynamic_cast<PopPage_Alteration*>(PageMgr::GetExistedPage("PopPage_Alteration"));
    if (!value) {
        if (tab != nullptr)
            tab->SetTopTip(LanguageManager::GetValue("BlueprintIntro"));
        // Sent after the flag is cleared, so listeners that ask IsForExchanging already read
        // false.
        Messenger<>::Broadcast("MSG_RefreshBlueprint", MessengerMode::DontRequireListener);
    }
    if (tab != nullptr)
        tab->SetForExchanging(value);
    if (refit != nullptr && refit->StandardModel)
        refit->StandardModel->SetForExchanging(value);
}

void Alteration_BlueprintPage::OnCreate() {}

void Alteration_BlueprintPage::OnBringIn() {
    // An index of 0 means no tab was chosen yet, so even a returning page then starts on the list.
    std::int32_t subTab = IsReturning && ActiveIndex() > 0 ? ActiveIndex() : 1;
    // The blueprint props' lesson goes on on the exchange tab.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::BpProp_02)) {
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
        subTab = 2;
    }
    SetTopTip(LanguageManager::GetValue("BlueprintIntro"));
    ClickButton(engine::ValueList{engine::Value(subTab)});
}

void Alteration_BlueprintPage::ClickButton(engine::ValueList param) {
    if (param.Empty())
        return;
    const std::int32_t index = param[0].ToInt32();
    _privateActiveIndexProperty.SetValue(index);
    // Tabs count from 1 and the array from 0: 2 picks entry 1. The clamp keeps the lookup inside
    // the array, so 0 gives entry 0 and 5 gives entry 1.
    ShowTabPage(tabPageNames[static_cast<std::size_t>(std::clamp(index - 1, 0, 1))], nullptr);
}

void Alteration_BlueprintPage::SelectBp2Exchange(const std::string& resId) {
    if (resId != kSuperGold) {
        SetIsForExchanging(true);
        const std::int32_t own = ProfileMgr::MiscResProfile()->GetResAmount(resId);
        std::int32_t category = -1;
        if (resId.starts_with(kCardPrefix)) {
            category = PropCategory(resId);
            // The fallback to C serves only the wording of the tip; the stored category stays -1.
            const auto named = category >= 0 ? static_cast<PlaneCategory>(category) : PlaneCategory::C;
            // The tip sits on the page's dark top bar: the class and the count in the colours that
            // read on a dark background.
            SetTopTip(LanguageManager::GetValue("ChooseBlueprintMsg",
                                                LocalizeUtils::FormatPlaneCategoryColor(named, true),
                                                LocalizeUtils::FormatStringHighlight(own, kOwnHighlight)));
        } else {
            // The scroll's id has an underscore too, so it is singled out here to serve any
            // category instead of having "RY" parsed as one.
            category = resId == kRandomScroll ? -1 : PropCategory(resId);
            SetTopTip(LanguageManager::GetValue("ChooseBlueprintTip"));
        }
        // Both are set before ClickButton shows the list, which filters by them.
        ExchangeResId = resId;
        ExchangeTargetPlaneCategory = category;
    }
    ClickButton(engine::ValueList{engine::Value(1)});
}

void Alteration_BlueprintPage::OnTapCancel() {
    SetIsForExchanging(false);
    ExchangeResId.clear();
    ExchangeTargetPlaneCategory = -1;
    SelectIt2Use();
}

void Alteration_BlueprintPage::SelectIt2Use() {
    ClickButton(engine::ValueList{engine::Value(2)});
}

} // namespace ZarnGUI
