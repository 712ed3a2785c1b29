/*
 * Turns one plane's blueprint gauge into the bindings of its card and decides what a tap on the
 * card opens. Filling the card stores the plane's code and category and whether its blueprints
 * suffice, and the exchange step then builds on all three. Whether an exchange is running, and for
 * which category, is shared state of the blueprint page, so a card follows a change there only
 * when its exchange state is set again. A tap reads that shared mode afresh but relies on the
 * flags worked out earlier.
 */
#include "game/hangar/refit/blueprint_item.h"

#include "engine/text/html_color.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/blueprints/alteration_blueprint_page.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

// Text that does not parse yields opaque black, so a bad colour string still gives a visible
// colour.
engine::Color ParsedColor(std::string_view text) {
    const auto parsed = engine::HtmlColor::Parse(text);
    return parsed ? parsed->ToColor() : engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace

void BlueprintItem::SetUp(const std::string& code, bool owned) {
    using namespace Zarn;
    planeCode = code;
    planeCategory = PlaneLookup::GetPlaneCategory(code);
    const auto levels = ProfileMgr::PlaneLevelProfile();
    const bool theme = CfgDataCollection::GetTextCfg<SeasonManualCfgData>()->IsSeasonThemePlane(code);

    const BlueprintGauge gauge = levels->GetBlueprintGauge(code);
    _isLevelMax = gauge.atTop;
    _privateProgressSliderProperty.SetValue(gauge.Fill());
    _privateHandleActiveProperty.SetValue(!gauge.atTop);
    // A plane at its top level never counts as having enough, whatever is held. Below the top, 12
    // held of 10 needed gives true and 8 of 10 gives false.
    _privateIsBpEnoughProperty.SetValue(!gauge.atTop && gauge.held >= gauge.needed);
    _privatePlaneLevelHintProperty.SetValue(gauge.atTop
                                                ? LanguageManager::GetValue("MaxLevel")
                                                : LanguageManager::GetValue("Lev", levels->GetDisplayPlaneLevel(code)));
    // A theme plane is coloured like an owned one even when the player lacks it. IsBpEnough reads
    // the property set above, so this block has to stay after it.
    if (owned || theme) {
        const bool enough = IsBpEnough();
        _privateFillIconProperty.SetValue(enough ? "Progress_Bar_Green" : "Progress_Bar_Blue");
        _privateHandleIconProperty.SetValue(enough ? "Arrow_Up_Green" : "Arrow_Up_Blue");
        _privateUpgradeBlueprintProgressColorProperty.SetValue(ParsedColor(enough ? "#ffffffff" : "#8cd2e0ff"));
        _privateCanUpgradeProperty.SetValue(enough);
    } else {
        _privateFillIconProperty.SetValue("Progress_Bar_Gray");
        _privateHandleIconProperty.SetValue("Arrow_Up_Gray");
        _privateUpgradeBlueprintProgressColorProperty.SetValue(ParsedColor("#b0b0b0ff"));
        _privateCanUpgradeProperty.SetValue(false);
    }
    _privateActiveProperty.SetValue(true);
    _privatePlaneSpriteProperty.SetValue(UIDataUtils::GetBlueprintPlaneTexturePath(code));
    _privatePlaneNameProperty.SetValue(LocalizeUtils::GetPlaneShortName(code));
    _privateIsOwnedProperty.SetValue(owned);
    _privateIsSelledProperty.SetValue(!owned && ProfileMgr::GameEtcProfile()->IsSelledPlane(code));
    _privateIsThemePlaneProperty.SetValue(theme);
    _privateUpgradeBlueprintProgressHintProperty.SetValue(gauge.Text());
    _privateCategorySpriteProperty.SetValue(UIDataUtils::GetBlueprintCategoryIcon(planeCategory));
    _privateCategoryColorProperty.SetValue(theme ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f)
                                                 : UIDataUtils::GetBlueprintCategoryIconColor(planeCategory));
    _privateLevelSpriteProperty.SetValue(UIDataUtils::GetBlueprintLevelBgSprite(planeCategory));
    // Comes last because it reads the plane code, the category and the enough flag set above.
    SetExchangeState();
}

// Can run without SetUp to follow a mode change, so it asks for the full-level flag again, while
// the enough flag stays as the last SetUp left it.
void BlueprintItem::SetExchangeState() {
    const bool exchanging = Alteration_BlueprintPage::IsForExchanging();
    const std::int32_t target = Alteration_BlueprintPage::ExchangeTargetPlaneCategory;
    _privateIsForSelectProperty.SetValue(exchanging);
    _isLevelMax = Zarn::ProfileMgr::PlaneLevelProfile()->IsLevelFull(planeCode);
    // A target of -1 accepts every category; a target of 2 accepts only cards whose category has
    // the value 2. Planes with enough blueprints or at full level are refused either way.
    _privateCanExchangeProperty.SetValue(exchanging && !IsBpEnough() &&
                                         (target == -1 || target == static_cast<std::int32_t>(planeCategory)) &&
                                         !_isLevelMax);
}

void BlueprintItem::Click() {
    auto param = PageParam::Hash("planeCode", planeCode);
    if (Alteration_BlueprintPage::IsForExchanging()) {
        const std::int32_t target = Alteration_BlueprintPage::ExchangeTargetPlaneCategory;
        if ((target != -1 && target != static_cast<std::int32_t>(planeCategory)) || !CanExchange()) {
            // The hint explains only a full level or sufficient blueprints. A card refused just
            // for its category ignores the tap silently.
            if (_isLevelMax || IsBpEnough())
                TipsMgr::Inst()->Create("ChooseLackBlueprintMsg", engine::Color::Clear());
            return;
        }
        PageMgr::ShowPopPage("PopPage_BPExchangeConfirm", param.get());
        return;
    }
    // Usability is asked at the moment of the tap and is separate from the owned flag given to
    // SetUp.
    const bool usable = Zarn::ProfileMgr::PlaneProfile()->IsPlaneUsable(planeCode);
    PageMgr::ShowPopPage(usable ? "PopPage_UpgradePlanePage" : "PopPage_PlaneInfo", param.get());
}

void BlueprintItem::OnTapTheme() {
    PageHepler::ShowThemePlaneBubble(planeCode);
}

} // namespace ZarnGUI
