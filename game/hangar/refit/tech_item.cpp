/*
 * Fills one tree position's shown values from the configuration tables and the player's profile.
 * SetUp has to come first, since the lookups go by the index it sets. Refresh finds the hangar's
 * current plane and hands over to RefreshFor, which writes the properties in stages and leaves
 * early once the rest no longer applies. Click relies on the open state and plane code that the
 * last refresh left behind.
 */
#include "game/hangar/refit/tech_item.h"

#include "engine/base/formatter.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

using namespace Zarn;

void TechItem::SetUp(std::int32_t id) {
    _privateIndexProperty.SetValue(id);
    // An id outside the table gets the zero vector instead of reading past the array: 3 gives
    // (-400, 1002), 27 gives (0, 0).
    const engine::Vector2 place =
        id >= 0 && id < static_cast<std::int32_t>(Position.size()) ? Position[id] : engine::Vector2{};
    _privatePosProperty.SetValue(engine::Vector3(place.x, place.y, 0.0f));
}

void TechItem::Refresh() {
    std::string code;
    if (Han::Exist())
        code = Han::Inst()->CurrentPlaneCode().value_or(std::string());
    RefreshFor(code);
}

void TechItem::RefreshFor(const std::string& planeCode) {
    if (planeCode != curPlaneCode)
        curPlaneCode = planeCode;
    // Both are cleared ahead of the early returns, so no path keeps a true from the plane shown
    // before.
    IsFull = false;
    _privateCanUpgradeProperty.SetValue(false);
    if (curPlaneCode.empty())
        return;
    const auto techs = CfgDataCollection::GetTechCfgData();
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(curPlaneCode);
    const TechEtc& etc = techs->GetTechEtc(nature, Index());
    _privateIconProperty.SetValue(etc.TechIcon);
    _privateNameProperty.SetValue(LocalizeUtils::GetTechName(etc.TechName));
    const auto profile = ProfileMgr::TechProfile();
    std::int32_t level = profile->GetTechLevel(curPlaneCode, Index());
    const std::int32_t max = techs->GetTechMaxLev(Index());
    // A stored level above the top counts as the top, so a 6 with a top of 5 reads as 5/5.
    if (level >= max)
        level = max;
    // The gain of the next level, or of the top one once the position is full.
    const TechProperty& property = CfgDataCollection::GetTechPropertyCfgData()->GetTechProperty(nature, Index());
    const std::int32_t shown = level < max ? level + 1 : max;
    // The table holds a fraction, shown as a percentage: 0.25 becomes 25.
    _privateEffectProperty.SetValue(LocalizeUtils::GetTechPropertyType(property.TpType) + " +" +
                                    engine::Format("{0}", property.GetPropertyValue(shown) * 100.0f) + "%");
    // A plane that is not usable keeps the icon, name and effect set above but shows as locked,
    // whatever the profile says of the position.
    if (!ProfileMgr::PlaneProfile()->IsPlaneUsable(curPlaneCode)) {
        _privateIsOpenProperty.SetValue(false);
        _privateProgressProperty.SetValue(std::string());
        _privateLevelProperty.SetValue(LanguageManager::GetValue("TechLevelLocked"));
        _privateIsMaxLevelProperty.SetValue(false);
        return;
    }
    _privateIsOpenProperty.SetValue(profile->IsTechPosOpen(curPlaneCode, Index()));
    _privateIsMaxLevelProperty.SetValue(level >= max);
    // The order matters from here: IsOpen() reads back the property just set, and the level text
    // below reads Progress().
    _privateProgressProperty.SetValue(IsOpen() ? Zarn::NumberText::Ratio(level, max) : std::string());
    if (!IsOpen())
        _privateLevelProperty.SetValue(LanguageManager::GetValue("TechLevelLocked"));
    else if (level >= max)
        _privateLevelProperty.SetValue(LanguageManager::GetValue("UpgradeCompleted"));
    else
        _privateLevelProperty.SetValue(LanguageManager::GetValue("TechLevelLabel", Progress()));
    IsFull = level >= max;
    if (!IsOpen() || IsFull)
        return;
    // The price is looked up by the level to be reached, so level 2 asks for 3. The return above
    // keeps this from asking past the top, and a missing price leaves the upgrade off.
    const auto price = techs->GetTechPrice(curPlaneCode, Index(), level + 1);
    _privateCanUpgradeProperty.SetValue(price != nullptr && ResHelper::IsResEnough(price->costList, false));
}

void TechItem::Click() {
    if (!IsOpen())
        return;
    auto param = PageParam::Hash("curUpgradePlane", curPlaneCode, "techPos", Index());
    PageMgr::ShowPopPage("PopPage_TechUpgrade", param.get());
}

} // namespace ZarnGUI
