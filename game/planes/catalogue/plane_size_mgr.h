#pragma once

#include "engine/math/vector.h"
#include "game/data/tables/text_cfg_data.h"

#include <string>
#include <unordered_map>

namespace Zarn {

/// The physical size of each plane model template ("planesize"), which the battle's zoom camera
/// keeps its distance by. A model without an entry is (10, 3, 18).
class PlaneSizeMgr : public TextCfgData {
public:
    static inline const engine::Vector3 DefaultSize{10.0f, 3.0f, 18.0f};

    std::string ConfigFileName() const override { return "planesize"; }
    /// The size of the code's model template.
    engine::Vector3 GetSize(const std::string& code) const;
    /// Logs the size of every catalogue plane.
    void TestData() const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, engine::Vector3> dataDic;
};

} // namespace Zarn
