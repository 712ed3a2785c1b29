#pragma once

#include "engine/math/vector.h"
#include "game/core/base/component_singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class LineRenderer;
class Material;
} // namespace engine

namespace Meridane {
class EdgeDataAsset;
}

namespace Zarn {

/// The border lines of the world map's regions, coloured by who holds the regions on either side:
/// the player's team's borders (1), the borders inside one other owner's land, dashed (0), and all
/// others (-1); their width follows the zoom level.
class OutlineMgr : public ComponentSingleton<OutlineMgr> {
public:
    engine::Color dashedEdgeColor{0.93f, 0.96f, 1.0f, 0.7f};
    engine::Color otherEdgeColor{0.2f, 0.31f, 0.49f, 1.0f};
    engine::Color ownEdgeColor{0.24f, 0.78f, 1.0f, 1.0f};
    std::shared_ptr<engine::Material> dashEdgeMat;
    std::shared_ptr<engine::Material> defaultMat;
    const Meridane::EdgeDataAsset* Asset = nullptr;
    std::map<std::string, std::int32_t> edgeInfo;
    std::unordered_map<std::string, engine::LineRenderer*> lineDic;
    std::int32_t curLineLev = 2;
    std::array<float, 5> lineWidth{1.5f, 2.0f, 3.0f, 0.0f, 0.0f};
    std::array<engine::Vector2, 3> dottedScale{engine::Vector2{0.004f, 0.01f}, engine::Vector2{0.003f, 0.01f},
                                               engine::Vector2{0.0025f, 0.01f}};

    std::int32_t CurLineLev() const { return curLineLev; }
    void SetCurLineLev(std::int32_t level) { curLineLev = level; }

    /// Collects the line renderers under this object by name.
    void InitOutLine();
    /// Optionally recomputes the statuses, then redraws every line for `level` (-1 keeps it).
    void RefreshOutline(bool recompute, std::int32_t level);
    void RefreshOutlineData();
    void DrawOutLine(const std::string& lineId, std::int32_t status);
    /// Whether the region shares a border line with any region of the list.
    bool HaveNeighbour(std::int32_t regionId, const std::vector<std::int32_t>& regions) const;

    /// The status of a line between regions a and b (b 9999 for a coast) whose owners are given
    /// (0 for none), for the player's team.
    static std::int32_t EdgeStatus(std::int32_t b, std::int64_t ownerA, std::int64_t ownerB, std::int64_t team);

protected:
    void Construct() override { InitOutLine(); }
    void Release() override {}
};

} // namespace Zarn
