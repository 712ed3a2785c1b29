/*
 * Looks up the paddings of a named area in a fixed table built on first use, falling back to zero
 * paddings where the name or the screen calls for none.
 */
#include "game/ui/widgets/layout/canvas_padding_helper.h"

#include "engine/base/log.h"
#include "engine/render/screen.h"

#include <algorithm>

namespace Zarn {

const std::map<std::string, AreaPadding>& CanvasPaddingHelper::areaData() {
    // Each row reads left, right, top, bottom, following AreaPadding, whereas SafeArea takes top
    // and bottom first.
    static const std::map<std::string, AreaPadding> areas = {
        {"Default", {0, 0, 0, 0}},   {"Main", {85, 85, 0, 38}}, {"Avatar", {85, 0, 0, 0}},
        {"Currency", {0, 85, 0, 0}}, {"Score", {85, 0, 0, 0}},  {"Network", {85, 0, 0, 0}},
        {"MiniMap", {0, 85, 0, 0}},  {"Status", {0, 0, 0, 28}}, {"BackBtn", {0, 0, 0, 28}},
    };
    return areas;
}

const std::vector<std::pair<int, int>>& CanvasPaddingHelper::BangScreenSizes() {
    static const std::vector<std::pair<int, int>> sizes = {
        {2688, 1242}, {2436, 1125}, {1792, 828},  {1624, 750},  {2778, 1284},
        {2340, 1080}, {2532, 1170}, {2556, 1179}, {2796, 1290},
    };
    return sizes;
}

void CanvasPaddingHelper::SafeArea(int& top, int& bottom, int& left, int& right, const std::string& key) {
    const auto& areas = areaData();
    auto it = IsFringeScreen() ? areas.find(key) : areas.end();
    // "Default" must stay in the table, because its entry is read without a further check.
    if (it == areas.end())
        it = areas.find("Default");
    top = it->second.top;
    bottom = it->second.bottom;
    left = it->second.left;
    right = it->second.right;
}

} // namespace Zarn
