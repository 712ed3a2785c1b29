/*
 * Repeats the vertex stream behind itself, then shifts and fades it block by block. Each block
 * holds the original's n vertices; the first lies deepest and the last, at zero steps, is the
 * picture itself. The members `vt`, `v`, `c` and `origin` are scratch space, rewritten as the work
 * goes on.
 */
#include "game/ui/widgets/effects/stacked_pictures.h"

#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/tools/list_pool.h"

#include <algorithm>

namespace Zarn {

void StackedPictures::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive())
        return;
    auto list = ListPool<engine::UIVertex>::Get();
    vh.GetUIVertexStream(*list);
    ModifyVertices(*list);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
    ListPool<engine::UIVertex>::Recycle(std::move(list));
}

void StackedPictures::ModifyVertices(std::vector<engine::UIVertex>& list) {
    const int copies = std::max(0, hierarchy);
    const std::size_t n = list.size();
    list.reserve(n * static_cast<std::size_t>(copies + 1));
    // A separate copy is needed because a vector can't insert a range of its own elements.
    origin.assign(list.begin(), list.end());
    for (int k = 0; k < copies; ++k)
        list.insert(list.end(), origin.begin(), origin.end());
    for (int block = 0; block <= copies; ++block) {
        // With three copies and an offset of 15, block 0 moves by 45 and block 3 by 0.
        const int steps = copies - block;
        for (std::size_t j = 0; j < n; ++j) {
            vt = list[static_cast<std::size_t>(block) * n + j];
            v = vt.position;
            v.x += offset.x * static_cast<float>(steps);
            v.y += offset.y * static_cast<float>(steps);
            c = vt.color;
            c.a = StackedAlpha(c.a, steps);
            vt.position = v;
            vt.color = c;
            list[static_cast<std::size_t>(block) * n + j] = vt;
        }
    }
}

std::uint8_t StackedPictures::StackedAlpha(std::uint8_t alpha, int steps) const {
    const int reduction = (steps * ahpla) % 255;
    // Alpha 100 less a reduction of 120 would be -20, and is held at 0.
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(alpha) - reduction, 0, 255));
}

} // namespace Zarn
