#pragma once

#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/maskable_graphic.h"

#include <cstdint>
#include <memory>

namespace engine {

class Sprite;

/// Draws a sprite in its rectangle: stretched (`Simple`), as a nine-slice frame whose corners
/// keep their size (`Sliced`), repeated (`Tiled`, with its border kept as a frame), or partly
/// (`Filled`: a bar along x or y, or a pie turning about a corner, an edge's middle or the
/// centre). Without a sprite it fills the rectangle with its colour. Its preferred size is the
/// sprite's.
class UIImage : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Fill origins, one set per method, stored as the int `fillOrigin`.
    enum class OriginHorizontal : std::uint8_t { Left, Right };
    enum class OriginVertical : std::uint8_t { Bottom, Top };
    enum class Origin90 : std::uint8_t { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 : std::uint8_t { Bottom, Left, Top, Right };
    enum class Origin360 : std::uint8_t { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Shown in place of the sprite while set (a pressed state, a loading picture).
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    /// The override sprite when set, else the sprite.
    const std::shared_ptr<Sprite>& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    Type GetType() const { return _type; }
    void SetType(Type type);
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    bool GetFillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float GetFillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool GetUseSpriteMesh() const { return _useSpriteMesh; }
    void SetUseSpriteMesh(bool value);
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    /// Sprite pixels per canvas unit: the sprite's against the canvas' reference, times the
    /// multiplier.
    float PixelsPerUnit() const;
    bool HasBorder() const;

    std::shared_ptr<Texture> MainTexture() const override;
    void SetNativeSize() override;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

    /// The drawing rectangle less the sprite's padding, fitted to the sprite's aspect when
    /// `preserve`: left, bottom, right, top.
    Vector4 GetDrawingDimensions(bool preserve) const;
    void GenerateSimpleSprite(VertexHelper& vh, bool preserve) const;
    void GenerateSpriteMesh(VertexHelper& vh, bool preserve) const;
    void GenerateSlicedSprite(VertexHelper& vh) const;
    void GenerateTiledSprite(VertexHelper& vh) const;
    void GenerateFilledSprite(VertexHelper& vh, bool preserve) const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _useSpriteMesh = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace engine
