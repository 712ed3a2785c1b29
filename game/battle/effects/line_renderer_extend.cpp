/*
 * Passes loose numbers on to a line renderer as vectors and colours, without keeping any state.
 */
#include "game/battle/effects/line_renderer_extend.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace Zarn {

void LineRendererExtend::SetPosition(engine::LineRenderer& lineRenderer, int index, float x, float y, float z) {
    lineRenderer.SetPosition(index, {x, y, z});
}

void LineRendererExtend::SetStartColor(engine::LineRenderer& lineRenderer, float r, float g, float b, float a) {
    lineRenderer.startColor = {r, g, b, a};
}

void LineRendererExtend::SetEndColor(engine::LineRenderer& lineRenderer, float r, float g, float b, float a) {
    lineRenderer.endColor = {r, g, b, a};
}

// Makes the line uniform: one colour and one width go to both ends, so a taper or gradient set
// earlier through those fields is lost.
void LineRendererExtend::SetOutLine(engine::LineRenderer& lineRenderer, std::shared_ptr<engine::Material> material,
                                    float width, int sortOrder, float r, float g, float b, float a) {
    lineRenderer.SetSharedMaterial(std::move(material));
    lineRenderer.startColor = lineRenderer.endColor = {r, g, b, a};
    lineRenderer.startWidth = lineRenderer.endWidth = width;
    lineRenderer.sortingOrder = sortOrder;
}

} // namespace Zarn
