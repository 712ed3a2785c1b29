#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One level of AA gun: its hit points, its cannon and the rhythm of its bursts.
struct AAGunAttr {
    std::int32_t level = 0;
    std::int32_t hp = 0;
    float damage = 0.0f;
    /// How long one burst lasts, in seconds.
    float hotThreshold = 0.0f;
    float fireRange = 0.0f;
    /// Shots per second.
    float frequency = 0.0f;
    float speed = 0.0f;
    /// The edge of a bullet's hit box.
    float precision = 0.0f;
    float minInterval = 0.0f;
    float maxInterval = 0.0f;
    std::int32_t gold = 0;

    std::string ToString() const;
};

/// "etcUnit_AAGunAttr": the AA guns by level. A failed load keeps the rows it had.
class AAGunAttrCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "etcUnit_AAGunAttr"; }

    /// The first row of that level; null when there is none.
    const AAGunAttr* GetAAGunAttr(std::int32_t level) const;
    const std::vector<AAGunAttr>& Rows() const { return _aaGunAttrList; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<AAGunAttr> _aaGunAttrList;
};

} // namespace Zarn
