/*
 * Rebuilds a graphic's triangle stream as shifted, tinted copies followed by the original
 * vertices. ModifyMesh reads the stream into one pooled list, AddCopy appends to a second, and the
 * second then replaces the helper's contents. Later triangles draw over earlier ones, so the order
 * of appending (shadow, outline, original) is also the stacking order.
 */
#include "game/ui/widgets/effects/outline_shadow.h"

#include "engine/text/text_layout.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/tools/list_pool.h"

#include <cmath>

namespace Zarn {
namespace {

engine::Color32 Tinted(engine::Color32 vertex, engine::Color tint) {
    // The copy takes the tint, its alpha scaled by the vertex's own so that a fade carries over.
    const auto channel = [](float value) {
        // Clamped before scaling, since 1.2 would round to 306 and wrap to 50 in eight bits.
        return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
    };
    // A vertex alpha of 128 under a tint alpha of 0.5 comes out as 64.
    return {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a * (vertex.a / 255.0f))};
}

void AddCopy(std::vector<engine::UIVertex>& into, const std::vector<engine::UIVertex>& mesh, engine::Vector2 offset,
             engine::Color tint) {
    // Taken by value, so the source mesh stays unshifted for the next copy.
    for (engine::UIVertex vertex : mesh) {
        vertex.position.x += offset.x;
        vertex.position.y += offset.y;
        vertex.color = Tinted(vertex.color, tint);
        into.push_back(vertex);
    }
}

} // namespace

void OutlineShadow::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive() || (!useShadow && !useOutline))
        return;
    auto mesh = UIEffectListPool<engine::UIVertex>::Get();
    vh.GetUIVertexStream(*mesh);
    auto result = UIEffectListPool<engine::UIVertex>::Get();
    if (useShadow)
        AddCopy(*result, *mesh, shadowDistance, shadowColor);
    if (useOutline) {
        const float w = outlineWidth;
        // Only the four diagonals are drawn; together with the shadow and the original the stream
        // grows to six times its vertices.
        for (const engine::Vector2 offset :
             {engine::Vector2{w, w}, engine::Vector2{-w, w}, engine::Vector2{w, -w}, engine::Vector2{-w, -w}})
            AddCopy(*result, *mesh, offset, outlineColor);
    }
    result->insert(result->end(), mesh->begin(), mesh->end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(*result);
    UIEffectListPool<engine::UIVertex>::Release(std::move(result));
    UIEffectListPool<engine::UIVertex>::Release(std::move(mesh));
}

} // namespace Zarn
