#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One level of AA missile site: its hit points, its missile and its reload times.
struct AAMissileAttr {
    std::int32_t level = 0;
    std::int32_t hp = 0;
    float damage = 0.0f;
    float lockSpeed = 0.0f;
    float lockRange = 0.0f;
    float traceAbility = 0.0f;
    float speed = 0.0f;
    float acc = 0.0f;
    float traceAngMax = 0.0f;
    /// The reload times to draw from, one per launch.
    std::vector<float> reloadSpd;
    float precision = 0.0f;
    /// Kept with the row; nothing reads these two.
    float fireProb = 0.0f;
    float doubleFireProb = 0.0f;
    std::int32_t gold = 0;

    static constexpr float kDefaultReload = 2.0f;

    /// One of the reload times, or 2 s when the row lists none.
    float GetRandomReloadSpd() const;
    std::string ToString() const;
};

/// "etcUnit_AAMissileAttr": the AA missile sites by level. A failed load keeps the rows it had.
class AAMissileAttrCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "etcUnit_AAMissileAttr"; }

    const AAMissileAttr* GetAAMissileAttr(std::int32_t level) const;
    const std::vector<AAMissileAttr>& Rows() const { return _aaMissileAttrList; }

    /// A uniformly drawn entry, or 2 s for an empty list.
    static float RandomReload(const std::vector<float>& reloadSpd);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<AAMissileAttr> _aaMissileAttrList;
};

} // namespace Zarn
