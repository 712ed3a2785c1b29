// The plane score, computed on the calculator's attribute values with the weights of
// "planeScore". Kept apart from the attribute rules, which it only reads.
#include "engine/base/errors.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

#include <cmath>

namespace Zarn {

namespace {

constexpr PlaneScoreType kAxes[] = {PlaneScoreType::Missile,  PlaneScoreType::Cannon,  PlaneScoreType::Agility,
                                    PlaneScoreType::Mobility, PlaneScoreType::Defense, PlaneScoreType::Electron};
// The overall score grows a little slower than the product of the axes.
constexpr float kOverallExponent = 0.52f;
constexpr float kPercentScale = 1000.0f;
constexpr float kPercentDivisor = 10.0f;

// Halves go to the even neighbour, as the score has always been shown.
float RoundHalfToEven(float x) {
    return static_cast<float>(std::nearbyint(static_cast<double>(x)));
}

} // namespace

float PlaneAttrCalc::PartialScore(PlaneScoreType type, const PlaneScoreCfgData& score, const AttrTables& tables) const {
    float core = 1.0f;
    float sum = 0.0f;
    for (const PlaneScoreAttrItem& item : score.GetAttrDataArr(type)) {
        const float v = GetAttr(item.AttrType, *tables.basic, *tables.premiums, *tables.levels);
        if (item.IsCore)
            core = v - item.LowerLimit;
        else
            sum = sum + ((v - item.LowerLimit) / item.UpperLimit) * item.Factor;
    }
    return core * (sum + 1.0f);
}

float PlaneAttrCalc::GetPlaneScore(PlaneScoreType type) const {
    const auto score = CfgDataCollection::GetPlaneScoreCfgData();
    const AttrTables tables = AttrTables::Take();
    if (type != PlaneScoreType::All)
        return PartialScore(type, *score, tables);

    float base = -1.0f;
    for (PlaneScoreType axis : kAxes) {
        const float p = std::pow(PartialScore(axis, *score, tables), score->GetScoreItem(axis).ScoreFix);
        // A product that has reached zero, gone negative or lost its number starts again.
        base = base > 0.0f ? base * p : p;
    }
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(_planeCode);
    if (!info)
        throw engine::NullReferenceError("GetPlaneScore: no catalogue row for " + _planeCode);
    float x = info->ScoreFix * std::pow(base, kOverallExponent * (_characterScoreRatio + 1.0f));
    x = x + static_cast<float>(_techUpgradeCnt);
    x = x + static_cast<float>(_characterTotalLevel);
    return RoundHalfToEven(x);
}

float PlaneAttrCalc::Get6DScore(PlaneScoreType type) const {
    if (type == PlaneScoreType::All)
        return 0.0f;
    const PlaneScoreItem& item = CfgDataCollection::GetPlaneScoreCfgData()->GetScoreItem(type);
    return (GetPlaneScore(type) - item.LowerLimit) / item.UpperLimit;
}

std::vector<float> PlaneAttrCalc::Get6DScoreArr(std::span<const PlaneScoreType> types,
                                                std::vector<float>& percentages) const {
    std::vector<float> values(types.size());
    percentages.assign(types.size(), 0.0f);
    for (std::size_t i = 0; i < types.size(); ++i) {
        values[i] = Get6DScore(types[i]);
        percentages[i] = RoundHalfToEven(values[i] * kPercentScale) / kPercentDivisor;
    }
    return values;
}

} // namespace Zarn
