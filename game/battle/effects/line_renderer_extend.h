#pragma once

#include <memory>

namespace engine {
class LineRenderer;
class Material;
} // namespace engine

namespace Zarn {

/// Line-renderer operations in plain numbers, for script patches that cannot build vectors.
class LineRendererExtend {
public:
    static void SetPosition(engine::LineRenderer& lineRenderer, int index, float x, float y, float z);
    static void SetStartColor(engine::LineRenderer& lineRenderer, float r, float g, float b, float a);
    static void SetEndColor(engine::LineRenderer& lineRenderer, float r, float g, float b, float a);
    static void SetOutLine(engine::LineRenderer& lineRenderer, std::shared_ptr<engine::Material> material, float width,
                           int sortOrder, float r, float g, float b, float a);
};

} // namespace Zarn
