/*
 * Keeps the map's border lines by object name and gives each its material, colour, drawing order
 * and width from a status of 1, 0 or -1. The names carry the region ids as four-digit numbers.
 * Lines must be collected before statuses are computed, and drawing walks the computed statuses,
 * so nothing is drawn until a first recompute.
 */
#include "game/world/territory/map/outline_mgr.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "game/world/territory/map/map_data.h"
#include "game/world/territory/map/map_mgr_interaction.h"

#include <algorithm>

namespace Zarn {

namespace {

constexpr std::int32_t kCoast = 9999;

// Reads four digits as a number: in "00070012_0", position 4 gives 12. A name that is too short or
// has another character there gives 0.
std::int32_t IdAt(const std::string& lineId, std::size_t at) {
    if (lineId.size() < at + 4)
        return 0;
    std::int32_t id = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        if (lineId[i] < '0' || lineId[i] > '9')
            return 0;
        id = id * 10 + (lineId[i] - '0');
    }
    return id;
}

} // namespace

void OutlineMgr::InitOutLine() {
    lineDic.clear();
    lineDic.reserve(360);
    for (engine::LineRenderer* line : GetGameObject().GetComponentsInChildren<engine::LineRenderer>(true))
        lineDic[line->GetGameObject().GetName()] = line;
}

std::int32_t OutlineMgr::EdgeStatus(std::int32_t b, std::int64_t ownerA, std::int64_t ownerB, std::int64_t team) {
    if (b == kCoast)
        return team != 0 && ownerA == team ? 1 : -1;
    // For team 5, owners 5 and 8 give 1, 8 and 8 give 0, 8 and 9 give -1. A shared owner is tested
    // first, so 5 and 5 give 0 as well; two unowned regions do not count as sharing one.
    const bool oneOwner = ownerA != 0 && ownerA == ownerB;
    if (team == 0 || oneOwner)
        return oneOwner ? 0 : -1;
    return ownerA == team || ownerB == team ? 1 : -1;
}

void OutlineMgr::RefreshOutlineData() {
    // PENDING(territory): owners and the player's team from TerritoryProfile.IsOwnTerritory and IsSameTeam
    const std::int64_t team = 0;
    edgeInfo.clear();
    for (const auto& [lineId, line] : lineDic) {
        const std::int32_t b = IdAt(lineId, 4);
        edgeInfo[lineId] = EdgeStatus(b, 0, 0, team);
    }
}

void OutlineMgr::RefreshOutline(bool recompute, std::int32_t level) {
    if (recompute)
        RefreshOutlineData();
    if (level != -1)
        curLineLev = level;
    for (const auto& [lineId, status] : edgeInfo)
        DrawOutLine(lineId, status);
}

void OutlineMgr::DrawOutLine(const std::string& lineId, std::int32_t status) {
    const std::size_t level = static_cast<std::size_t>(std::clamp(curLineLev, 0, 4));
    // The size test is needed because the clamp allows levels up to 4 while the table has three
    // entries. Level 1 gives a tiling of 0.003 / 0.004 = 0.75.
    if (MapMgrInteraction::kCriticalLev >= curLineLev && dashEdgeMat && level < dottedScale.size()) {
        const engine::Vector2 scale = dottedScale[level];
        dashEdgeMat->SetVector("_MainTex_ST", {scale.x / 0.004f, 1.0f, 0.0f, 0.0f});
    }
    std::vector<std::int32_t> points;
    if (Asset == nullptr || !Asset->pointsIndex.TryGetValue(lineId, points) || points.empty())
        return;
    const auto found = lineDic.find(lineId);
    if (found == lineDic.end())
        return;
    engine::LineRenderer& line = *found->second;
    line.SetSharedMaterial(status == 0 ? dashEdgeMat : defaultMat);
    const engine::Color colour = status == 0 ? dashedEdgeColor : status == 1 ? ownEdgeColor : otherEdgeColor;
    line.startColor = line.endColor = colour;
    line.sortingOrder = status == 0 ? 25 : status == 1 ? 27 : 26;
    line.startWidth = line.endWidth = lineWidth[level];
    // A width of 0, the default at levels 3 and 4, hides the line.
    line.SetEnabled(lineWidth[level] > 0.0f);
}

bool OutlineMgr::HaveNeighbour(std::int32_t regionId, const std::vector<std::int32_t>& regions) const {
    for (const std::int32_t other : regions) {
        // Ids are looked up lower first, so 12 and 7 become "00070012_0" in either order.
        const std::int32_t lo = std::min(regionId, other);
        const std::int32_t hi = std::max(regionId, other);
        char name[16];
        std::snprintf(name, sizeof name, "%04d%04d_0", lo, hi);
        if (lineDic.contains(name))
            return true;
    }
    return false;
}

} // namespace Zarn
