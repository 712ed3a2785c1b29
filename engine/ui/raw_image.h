#pragma once

#include "engine/ui/maskable_graphic.h"

#include <memory>

namespace engine {

/// Draws a whole texture (a rendered plane, a downloaded picture) with no sprite: `uvRect`
/// picks the part shown, in texture coordinates.
class RawImage : public MaskableGraphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect GetUVRect() const { return _uvRect; }
    void SetUVRect(Rect rect);

    std::shared_ptr<Texture> MainTexture() const override { return _texture; }
    /// The texture's pixel size times the part shown.
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine
