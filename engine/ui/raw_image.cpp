/*
 * Draws a texture as one tinted quad, with the shown part set by texture coordinates. The setters
 * only store a value and mark what must be rebuilt; the mesh hook later reads the stored values.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == _texture)
        return;
    _texture = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

// Only the vertices go stale, because the part shown lives in their texture coordinates.
void RawImage::SetUVRect(Rect rect) {
    if (rect == _uvRect)
        return;
    _uvRect = rect;
    SetVerticesDirty();
}

// Collapsed anchors span nothing, so the size delta becomes the whole size: a 200 pixel wide
// texture with a `uvRect` width of 0.5 comes out 100 wide.
void RawImage::SetNativeSize() {
    if (!_texture)
        return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta({static_cast<float>(_texture->Width()) * _uvRect.width,
                       static_cast<float>(_texture->Height()) * _uvRect.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 color = Color32::FromColor(_color);
    vh.Clear();
    vh.AddVert({r.XMin(), r.YMin(), 0}, color, {_uvRect.XMin(), _uvRect.YMin()});
    vh.AddVert({r.XMin(), r.YMax(), 0}, color, {_uvRect.XMin(), _uvRect.YMax()});
    vh.AddVert({r.XMax(), r.YMax(), 0}, color, {_uvRect.XMax(), _uvRect.YMax()});
    vh.AddVert({r.XMax(), r.YMin(), 0}, color, {_uvRect.XMax(), _uvRect.YMin()});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace engine
