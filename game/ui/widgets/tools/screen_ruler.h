#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class Material;
} // namespace engine

namespace Zarn {

/// A guide at a height in reference UI units from the bottom.
struct HorizontalLine {
    float y = 0.0f;
};
/// A guide at a width in reference UI units from the left.
struct VerticalLine {
    float x = 0.0f;
};

/// Guide lines over a camera's picture, to lay a page out against positions given in reference
/// UI units (1920 × 1080): horizontal and vertical guides scaled to the screen, and a centre cross.
class ScreenRuler : public engine::Component {
public:
    engine::Color HorizontalColor{0, 1, 0, 1};
    std::vector<HorizontalLine> HorizontalLines;
    bool ShowCross = false;
    float UIHeight = 1080.0f;
    float UIWidth = 1920.0f;
    engine::Color VerticalColor{1, 0, 0, 1};
    std::vector<VerticalLine> VerticalLines;

    /// Screen pixels of a guide: a height from the bottom, a width from the left.
    float PixelY(float y, float screenHeight) const;
    float PixelX(float x, float screenWidth) const;
    /// Queues the guides for this frame on a screen of that size.
    void Draw(float width, float height);

protected:
    void OnObjectCreated() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::Camera> _cam;
    std::shared_ptr<engine::Material> _mat;
};

} // namespace Zarn
