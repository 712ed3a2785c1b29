/*
 * Stateless rectangle arithmetic: one method carries a centre into world space, the other two
 * place corners by scaling offsets given in half-sizes.
 */
#include "game/ui/widgets/effects/rect_measure.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Zarn {

engine::Vector2 RectMeasure::WorldCentre(const engine::RectTransform& rect) {
    const engine::Vector2 centre = rect.GetRect().Center();
    // The centre is transformed rather than the object's origin, so the result is the middle
    // wherever the pivot lies.
    const engine::Vector3 world = rect.GetTransform().TransformPoint({centre.x, centre.y, 0});
    return {world.x, world.y};
}

void RectMeasure::WouldCorners(engine::Vector2 position, engine::Vector2 size,
                               const std::vector<engine::Vector2>& offsets, std::array<engine::Vector3, 4>& out) {
    // The shorter of the two lengths bounds the loop; output entries past it keep their old
    // values.
    const std::size_t n = std::min<std::size_t>(offsets.size(), out.size());
    for (std::size_t i = 0; i < n; ++i)
        out[i] = {position.x + offsets[i].x * size.x * 0.5f, position.y + offsets[i].y * size.y * 0.5f, 0};
}

void RectMeasure::RectCorners(engine::Vector2 centre, engine::Vector2 size, engine::Vector2 pivot,
                              const std::vector<engine::Vector2>& offsets, std::array<engine::Vector2, 4>& out) {
    const std::size_t n = std::min<std::size_t>(offsets.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Around (0, 0) with size 100 × 40, the offset (-1, 1) gives (-50, 20); a pivot of (0,
        // 0.5) then moves it to (0, 20).
        engine::Vector2 c{centre.x + offsets[i].x * size.x * 0.5f, centre.y + offsets[i].y * size.y * 0.5f};
        c.x += (0.5f - pivot.x) * size.x;
        c.y += (0.5f - pivot.y) * size.y;
        out[i] = c;
    }
}

} // namespace Zarn
