#pragma once

#include "engine/math/vector.h"
#include "game/data/tables/text_cfg_data.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// How a plane code leads to what draws it ("planeCode"): its plane name (the model), the model's
/// template and shadow, where and how large the hangar shows it, pod positions, missile scales and
/// templates, and the models of boss codes. A variant code ("A03_B": word characters, '_' and a
/// capital letter) shares the model of its base code ("A03") and is drawn a little larger per
/// letter. A missing section is logged and its lookups fall back; a malformed one ends the load.
class PlaneCodeMgr : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "planeCode"; }

    /// The base code of a variant code, else the code.
    static std::string ProcessPlaneCode(const std::string& code);

    std::string GetPlaneName(const std::string& code) const;
    std::vector<std::string> GetPlaneNameList(const std::vector<std::string>& codes) const;
    std::string GetPlaneTemplateName(const std::string& planeName) const;
    std::string GetPlaneShadowTexture(const std::string& planeName) const;
    /// The code's entry, else "Default", else zero.
    engine::Vector3 GetPlaneDisplayPosition_3DHangar(const std::string& code) const;
    engine::Vector3 GetGetPlaneDisplayRotation_3DHangar(const std::string& code) const;
    /// The base code's scale (1 without one), plus 0.02 per variant letter after 'A'.
    float GetPlaneDisplayScale(const std::string& code) const;
    engine::Vector3 GetPlanePodPosition(const std::string& podTemplate) const;
    /// (1, 1, 1) for a missile without an entry.
    engine::Vector3 GetPlaneMissileScale(const std::string& missile) const;
    std::string GetMissileTemplateNameWithPlaneTemplateName(const std::string& planeTemplate,
                                                            const std::string& missile) const;
    std::string GetMissileTemplateNameWithPlaneCode(const std::string& code, const std::string& missile) const;
    static std::string GetPlaneTexture(const std::string& code) { return code; }
    static std::string GetPlaneBlueprintTexture(const std::string& code) { return "RW_BP_" + code; }
    std::string GetBossPlaneName(const std::string& bossCode) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    using TextMap = std::unordered_map<std::string, std::string>;

    static engine::Vector3 PlacementOf(const TextMap& map, const std::string& code);

    TextMap planeNameDic;
    TextMap planeTemplateDic;
    std::unordered_map<std::string, TextMap> missileTemplateDic;
    TextMap planeShadowDic;
    TextMap planeDisplayPositionDic_3DHangar;
    TextMap planeDisplayRotationDic_3DHangar;
    TextMap planeDisplayScaleDic;
    TextMap planePodPositionDic;
    TextMap planeMissileScaleDic;
    TextMap bossPlaneDict;
};

} // namespace Zarn
