#pragma once

#include "engine/math/color32.h"
#include "engine/scene/ref.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/ui_image.h"

#include <memory>

namespace engine {
class Collider2D;
}

namespace Zarn {

class EmptyGraphic;

/// The game's image. It draws a sprite as the engine's image does and adds what the pages and
/// the battle HUD need: a cheap show and hide that only culls the renderer, a switch that
/// keeps the touch target while drawing nothing, mirroring (half the artwork covers a
/// symmetric area, the other half repeats it reversed), flipping, a hollow frame in place of
/// the centre, an invisible enlarged touch area, and touch tests against the sprite's own
/// mesh or a 2D collider.
///
/// Geometry is in the graphic's local space; rectangles are (left, bottom, right, top) and
/// texture rectangles (u min, v min, u max, v max).
class AdvancedImage : public engine::UIImage, public engine::IRaycastFilter {
public:
    bool GetVisible() const;
    /// Hides by culling: the object stays active and keeps catching touches.
    void SetVisible(bool value);
    bool GetEnabledPopulateMesh() const;
    void SetEnabledPopulateMesh(bool value);
    bool GetHorizontalMirror() const;
    void SetHorizontalMirror(bool value);
    bool GetHorizontalFlip() const;
    void SetHorizontalFlip(bool value);
    bool GetVerticalMirror() const;
    void SetVerticalMirror(bool value);
    bool GetVerticalFlip() const;
    void SetVerticalFlip(bool value);
    engine::Vector4 GetFillBorders() const;
    /// Fractions of the drawn rectangle (left, bottom, right, top) drawn as a frame when the
    /// centre is not filled.
    void SetFillBorders(engine::Vector4 value);

    bool GetRaycastTarget() const override;
    void SetRaycastTarget(bool value) override;
    void SetNativeSize() override;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

    /// Whether a point in the rectangle's local space lies on one of the sprite's triangles.
    bool IsRaycastSprite(engine::Vector2 localPoint) const;
    /// Barycentric test; points on an edge count as inside.
    static bool PointinTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 p);

    /// The enlarged touch area, once made.
    EmptyGraphic* GetExpandGraphic() const;

    /// Template data.
    std::shared_ptr<engine::Collider2D> hitArea;
    engine::Vector2 hitScale{1.0f, 1.0f};
    engine::Vector2 hitPivot{0.5f, 0.5f};
    bool useSpriteHitArea = false;
    bool useCollider2D = false;

protected:
    virtual void UpdateVisible();

    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnRectTransformDimensionsChange() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    struct Box {
        float l = 0, b = 0, r = 0, t = 0;
    };
    /// The sprite's rectangles after the flips: outer and inner texture rectangles, padding
    /// and border in pixels.
    struct SpriteFrame {
        Box outer, inner, padding, border;
    };

    void UpdateExpandGraphic();
    void CreatExpandHitArea();
    SpriteFrame FlippedFrame() const;
    engine::Rect PreserveAspect(engine::Rect r, engine::Vector2 spriteSize) const;
    Box GetDrawingDimensions(bool preserve) const;
    static Box GetAdjustedBorders(Box border, engine::Rect r);
    void GenerateSimpleSprite(engine::VertexHelper& vh, bool preserve) const;
    void GenerateSpriteSprite(engine::VertexHelper& vh, bool preserve) const;
    void GenerateSlicedSprite(engine::VertexHelper& vh) const;
    static void AddQuad(engine::VertexHelper& vh, Box q, engine::Color32 color, Box uv);
    static void AddBorders(engine::VertexHelper& vh, Box q, engine::Color32 color, engine::Vector4 f, Box uv);
    static void AddMirror(engine::VertexHelper& vh, Box q, engine::Color32 color, Box uv, bool mirrorH, bool mirrorV);

    engine::Ref<EmptyGraphic> _expandGraphic;
    bool m_EnabledPopulateMesh = true;
    engine::Vector4 m_FillBorders;
    bool m_HorizontalMirror = false;
    bool m_HorizontalFlip = false;
    bool m_VerticalMirror = false;
    bool m_VerticalFlip = false;
    bool m_Visible = true;
};

} // namespace Zarn
