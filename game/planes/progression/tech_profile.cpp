/*
 * Keeps the technology levels from the last loaded text and measures them against the technology
 * table. Load rebuilds the map from plane to position to level, and the queries read it through
 * GetTechLevel, where whatever is missing counts as 0. Whole-plane checks walk the positions from
 * 1 to TotalTechNum. UpgradeTechnology changes no level; it only picks and builds the request for
 * the caller.
 */
#include "game/planes/progression/tech_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/planes/attributes/tech_rows.h"
#include "game/store/res_helper.h"
#include "game/tutorial/tutorial_profile.h"

#include <algorithm>

namespace Zarn {

void TechProfile::Load(const std::optional<std::string>& jsonContent) {
    // Clearing comes before parsing, so a plane absent from the new text loses its old levels.
    _dataDic.clear();
    const auto planes = ParseOrNone(jsonContent).AsDict();
    if (!planes)
        return;
    for (const auto& [planeCode, value] : *planes) {
        TechLevels& levels = _dataDic[planeCode];
        const auto positions = value.AsDict();
        if (!positions)
            continue;
        for (const auto& [pos, level] : *positions) {
            const auto position = engine::NumberParse::TryParseInt32(pos);
            const auto parsed = engine::NumberParse::TryParseInt32(level.ToString());
            // Key and level must both parse, or just this position is dropped: "3" with "2" stores
            // level 2 at position 3, while "x" with "2" stores nothing.
            if (position && parsed)
                levels[*position] = *parsed;
        }
    }
}

const TechProfile::TechLevels& TechProfile::GetTechRecordDic(const std::string& planeCode) const {
    // The empty map is static because a reference to it leaves the method. A reference to a
    // plane's own map holds only until the next Load clears the dictionary.
    static const TechLevels kNone;
    const auto found = _dataDic.find(planeCode);
    return found != _dataDic.end() ? found->second : kNone;
}

std::int32_t TechProfile::GetTechLevel(const std::string& planeCode, std::int32_t pos) const {
    if (planeCode.empty())
        return 0;
    const TechLevels& levels = GetTechRecordDic(planeCode);
    const auto found = levels.find(pos);
    return found != levels.end() ? found->second : 0;
}

bool TechProfile::IsTechPosOpen(const std::string& planeCode, std::int32_t pos) const {
    if (GetTechLevel(planeCode, pos) > 0)
        return true;
    const auto tech = CfgDataCollection::GetTechCfgData();
    // One finished prerequisite is enough: with 2 and 3 listed, 2 at its maximum opens the
    // position even if 3 is at 0. A position with no prerequisites at all stays closed until it
    // has a level.
    for (std::int32_t before : tech->GetPrePos(pos)) {
        if (before == pos || GetTechLevel(planeCode, before) >= tech->GetTechMaxLev(before))
            return true;
    }
    return false;
}

bool TechProfile::IsFullTech(const std::string& planeCode) const {
    const auto tech = CfgDataCollection::GetTechCfgData();
    for (std::int32_t pos = 1; pos <= tech->TotalTechNum(); ++pos) {
        if (GetTechLevel(planeCode, pos) < tech->GetTechMaxLev(pos))
            return false;
    }
    return true;
}

TechProfile::TechLevels TechProfile::GetFullTech() {
    const auto tech = CfgDataCollection::GetTechCfgData();
    TechLevels levels;
    for (std::int32_t pos = 1; pos <= tech->TotalTechNum(); ++pos)
        levels[pos] = tech->GetTechMaxLev(pos);
    return levels;
}

float TechProfile::CaclTechProgress(const std::string& planeCode) const {
    const auto tech = CfgDataCollection::GetTechCfgData();
    if (tech->TotalTechNum() <= 0)
        return 0.0f;
    std::int32_t total = 0;
    std::int32_t done = 0;
    for (std::int32_t pos = 1; pos <= tech->TotalTechNum(); ++pos) {
        const std::int32_t max = tech->GetTechMaxLev(pos);
        total += max;
        // Capping each position keeps a surplus in one from hiding a gap in another: levels 7 and
        // 0 against maximums 5 and 3 give 5 / 8 = 0.625, not 7 / 8.
        done += std::min(GetTechLevel(planeCode, pos), max);
    }
    if (total == 0)
        return 0.0f;
    const float progress = static_cast<float>(done) / static_cast<float>(total);
    if (progress > 1.0f) {
        engine::Log::Error("Some thing wrong!!!");
        return 1.0f;
    }
    return progress;
}

bool TechProfile::HasTechToUpgradeDirect(const std::string& planeCode) const {
    const auto tech = CfgDataCollection::GetTechCfgData();
    for (std::int32_t pos = 1; pos <= tech->TotalTechNum(); ++pos) {
        const std::int32_t level = GetTechLevel(planeCode, pos);
        // The maximum is tested before the price, so the table is not asked for a level past the
        // last one.
        if (!IsTechPosOpen(planeCode, pos) || level >= tech->GetTechMaxLev(pos))
            continue;
        const auto price = tech->GetTechPrice(planeCode, pos, level + 1);
        if (price && ResHelper::IsResEnough(price->costList, false))
            return true;
    }
    return false;
}

PlaneRequest TechProfile::UpgradeTechnology(const std::string& planeCode, std::int32_t pos) {
    constexpr float kTutorialBlockSeconds = 3.0f;
    // The level is not part of either request, only the plane and the position. In the tutorial
    // case the blocking key is set before the request is handed back, so it is in place before the
    // caller can send it.
    if (ProfileMgr::Get<TutorialProfile>()->IsComplete(TutorialStage::UpgradeTech))
        return {"PlaneLogic:UpgradeTech", {planeCode, pos}};
    // The tutorial's own completion of the stage waits while the server completes it with this.
    KVRepLite::SetKeyValue("BlockUpgradeTechRequest", true, kTutorialBlockSeconds);
    return {"PlaneLogic:UpgradeTechInTutorial", {planeCode, pos}};
}

} // namespace Zarn
