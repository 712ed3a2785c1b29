/*
 * Turns a plane and the player's progress into the figures the hangar pages print. SetUp prepares
 * a calculator, and SpecialRows then compares that calculator's values with the basic ones, so it
 * must be given one already set up for the same plane. ShowsAsFlown decides for both SetUp and
 * ShownLevel whether the player's progress counts, which keeps level, technology and equipment
 * consistent.
 */
#include "game/hangar/info/plane_attr_display.h"

#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/hud/hud_page.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/plane_spec_attr_cfg_data.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

bool PlaneAttrDisplay::ShowsAsFlown(const std::string& planeCode) {
    return ProfileMgr::PlaneProfile()->IsPlaneUsable(planeCode);
}

std::int32_t PlaneAttrDisplay::ShownLevel(const std::string& planeCode) {
    const auto levels = ProfileMgr::PlaneLevelProfile();
    return ShowsAsFlown(planeCode) ? levels->GetDisplayPlaneLevel(planeCode) : levels->GetPlaneInitLevel(planeCode);
}

// Both branches set technology and equipment explicitly, so a calculator can be reused from one
// plane to the next without carrying anything over.
void PlaneAttrDisplay::SetUp(PlaneAttrCalc& calc, const std::string& planeCode) {
    constexpr float kStrengthenModulus = 2.0f;
    calc.Reset();
    calc.SetPlane(planeCode);
    if (ShowsAsFlown(planeCode)) {
        calc.SetTech(&ProfileMgr::TechProfile()->GetTechRecordDic(planeCode));
        auto equipment = ProfileMgr::EquipProfile();
        // The calculator takes what it needs of the lists at once.
        const std::vector<std::string>& installed = equipment->GetAllActiveEquipments(planeCode);
        const std::vector<std::string> strengthened = equipment->GetAllStrengthenEquipments(planeCode);
        calc.SetEquipment(&installed, &strengthened, kStrengthenModulus);
    } else {
        calc.SetTech(nullptr);
        calc.SetEquipment(nullptr, nullptr, kStrengthenModulus);
    }
    calc.SetPlaneLevel(ShownLevel(planeCode));
}

std::string PlaneAttrDisplay::FormatValue(float value) {
    return NumberText::Decimal(value, 2);
}

std::string PlaneAttrDisplay::FormatAttr(PlaneAttrType type, float value) {
    if (type != PlaneAttrType::Speed)
        return FormatValue(value);
    // The figure the HUD shows for the plane at this speed, so that the hangar and the battle
    // name one speed alike.
    const float scale = CfgDataCollection::GetEtcParamCfgData()->planeSpeedDisplayScale();
    return NumberText::Count(HUDPage::DisplaySpeed(value, scale)) + " " + LanguageManager::GetValue("SpeedUnit");
}

std::string PlaneAttrDisplay::FormatTechProgress(const std::string& planeCode) {
    // The progress is a fraction: 0.375 becomes 37.5 before it is written as a percentage.
    return NumberText::Percent(ProfileMgr::TechProfile()->CaclTechProgress(planeCode) * 100.0f, 1);
}

bool PlaneAttrDisplay::IsAlwaysListed(PlaneAttrType type) {
    return type == PlaneAttrType::Armor || type == PlaneAttrType::Agility;
}

bool PlaneAttrDisplay::IsAbsolute(PlaneAttrType type) {
    switch (type) {
    case PlaneAttrType::CritProb:
    case PlaneAttrType::eMTraceAbilityRdc:
    case PlaneAttrType::CDmgRdc:
    case PlaneAttrType::MDmgRdc:
    case PlaneAttrType::eMLockRngRdc:
    case PlaneAttrType::eMLockSpdRdc:
        return true;
    default:
        return false;
    }
}

std::string PlaneAttrDisplay::FormatGain(float percent) {
    const std::string number = NumberText::Percent(percent, 1);
    // A loss already carries its minus sign; a plus before it would read "+-5%".
    return (!number.empty() && number.front() == '-' ? "" : "+") + number;
}

// A plane without special attributes gives an empty list. The calculator is only read.
std::vector<PlaneAttrDisplay::SpecialRow> PlaneAttrDisplay::SpecialRows(const std::string& planeCode,
                                                                        const PlaneAttrCalc& calc) {
    std::vector<SpecialRow> rows;
    const auto special = CfgDataCollection::GetPlaneSpecAttrCfgData()->GetSpecAttr(planeCode);
    if (!special)
        return rows;
    std::vector<std::pair<PlaneAttrType, float>> entries(special->begin(), special->end());
    // Sorting by type gives the rows a fixed order, whatever order the table delivers them in.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto basics = CfgDataCollection::GetPlaneBasicAttrCfgData();
    for (const auto& [type, amount] : entries) {
        const bool always = IsAlwaysListed(type);
        // A zero or negative amount drops the row, except for armor and agility, which are judged
        // by their difference below.
        if (!(amount > 0.0f) && !always)
            continue;
        const float b = basics->GetBasicAttr(type);
        const float d = calc.GetAttr(type);
        // A tolerance rather than equality, so that float rounding does not list an unchanged
        // armor or agility. Other types stay listed even with no gain, as "+0%".
        if (always && std::fabs(b - d) < 0.0001f)
            continue;
        float percent = 0.0f;
        // Flat kinds: basic 0.05 and final 0.08 give 3 points. Relative kinds: basic 200 and final
        // 225 give 12.5 percent. A relative kind with a basic value of zero keeps 0, which avoids
        // the division.
        if (IsAbsolute(type) && !always)
            percent = (d - b) * 100.0f;
        else if (b != 0.0f)
            percent = (d - b) / b * 100.0f;
        rows.push_back({type, b, d, percent, FormatGain(percent)});
    }
    return rows;
}

} // namespace Zarn
