#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"
#include "game/planes/catalogue/plane_category.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// The six axes of the plane chart, and `All` for the overall score.
enum class PlaneScoreType : std::int32_t {
    All = 0,
    Missile = 1,
    Cannon = 2,
    Agility = 3,
    Mobility = 4,
    Defense = 5,
    Electron = 6,
};

std::optional<PlaneScoreType> ParsePlaneScoreType(std::string_view text);

/// The range of one axis and the power it is raised to in the overall score.
struct PlaneScoreItem {
    PlaneScoreType ScoreType = PlaneScoreType::All;
    float LowerLimit = 0.0f;
    float UpperLimit = 0.0f;
    float ScoreFix = 0.0f;
};

/// One attribute of an axis. The core attribute multiplies the axis; the others add to it.
struct PlaneScoreAttrItem {
    PlaneAttrType AttrType = PlaneAttrType::None;
    bool IsCore = false;
    float LowerLimit = 0.0f;
    float UpperLimit = 0.0f;
    float Factor = 0.0f;
};

/// The weights of the plane score ("planeScore"): per axis its range ("score") and its attributes
/// ("attr", each "LowerLimit,UpperLimit,Factor"), the most a class's characters may add
/// ("characterLimit", stored times four, one per slot), and each character level's factor
/// ("character"). A fault ends the load at that section: earlier sections hold their new values,
/// the failing one is left empty and later ones keep their old values.
class PlaneScoreCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "planeScore"; }

    /// `MDmg`, `CDmg`, `Agility` and `Armor`.
    static bool IsCoreAttr(PlaneAttrType type);
    /// Throws `IndexError` for an axis the file lacks, as the other two lookups do.
    const std::vector<PlaneScoreAttrItem>& GetAttrDataArr(PlaneScoreType type) const;
    const PlaneScoreItem& GetScoreItem(PlaneScoreType type) const;
    float GetCharacterFactor(std::int32_t level) const;
    /// The limit of the plane's class, 0 without one.
    float GetMaxCharacterScoreRatio(const std::string& code) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<PlaneScoreType, PlaneScoreItem> _scoreItemDic;
    std::map<PlaneScoreType, std::vector<PlaneScoreAttrItem>> _attrDataDic;
    std::map<std::int32_t, float> _characterDic;
    std::unordered_map<PlaneCategory, float, PlaneCategoryComparer, PlaneCategoryComparer> _characterLimitDic;
};

} // namespace Zarn
