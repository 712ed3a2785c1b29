/*
 * Builds the mesh of a UI image and decides which touches it accepts. Most setters store a value
 * and mark the vertices dirty; the rebuild reaches OnPopulateMesh, which picks a simple,
 * sprite-mesh or sliced generator, or leaves the work to the engine's image. The simple and sliced
 * generators take their texture rectangles and margins from FlippedFrame and emit repeated halves
 * through AddMirror. Visibility travels separately, through the renderer's cull flag. The enlarged
 * touch area is a child object, made on demand and fitted again when the image's rectangle
 * changes.
 */
#include "game/ui/widgets/layout/advanced_image.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/sprite.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/widgets/layout/empty_graphic.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zarn {

using engine::Color32;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::VertexHelper;

namespace {

// Compared with a squared length, so it corresponds to a length of 0.00001.
constexpr float kFillBordersEpsilon = 1e-10f;

float Width(float l, float r) {
    return r - l;
}

// Answers two questions: whether new fill borders differ enough to redraw, and whether there is
// any frame to draw in place of the centre.
bool IsZero(Vector4 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w < kFillBordersEpsilon;
}

// The vertex and texture grids of one sliced generation; main thread only.
std::array<Vector2, 4> s_VertScratch;
std::array<Vector2, 4> s_UVScratch;

} // namespace

bool AdvancedImage::GetVisible() const {
    return m_Visible;
}

void AdvancedImage::SetVisible(bool value) {
    if (value == m_Visible)
        return;
    m_Visible = value;
    UpdateVisible();
    // Showing also queues a graphic rebuild, while hiding touches nothing but the cull flag.
    if (m_Visible)
        engine::CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
}

bool AdvancedImage::GetEnabledPopulateMesh() const {
    return m_EnabledPopulateMesh;
}

void AdvancedImage::SetEnabledPopulateMesh(bool value) {
    if (value == m_EnabledPopulateMesh)
        return;
    m_EnabledPopulateMesh = value;
    SetVerticesDirty();
}

bool AdvancedImage::GetHorizontalMirror() const {
    return m_HorizontalMirror;
}

void AdvancedImage::SetHorizontalMirror(bool value) {
    if (value == m_HorizontalMirror)
        return;
    m_HorizontalMirror = value;
    SetVerticesDirty();
}

bool AdvancedImage::GetHorizontalFlip() const {
    return m_HorizontalFlip;
}

// Flip and mirror combine: FlippedFrame swaps the texture edges first, and the mirror then repeats
// the artwork already flipped.
void AdvancedImage::SetHorizontalFlip(bool value) {
    if (value == m_HorizontalFlip)
        return;
    m_HorizontalFlip = value;
    SetVerticesDirty();
}

bool AdvancedImage::GetVerticalMirror() const {
    return m_VerticalMirror;
}

void AdvancedImage::SetVerticalMirror(bool value) {
    if (value == m_VerticalMirror)
        return;
    m_VerticalMirror = value;
    SetVerticesDirty();
}

bool AdvancedImage::GetVerticalFlip() const {
    return m_VerticalFlip;
}

void AdvancedImage::SetVerticalFlip(bool value) {
    if (value == m_VerticalFlip)
        return;
    m_VerticalFlip = value;
    SetVerticesDirty();
}

Vector4 AdvancedImage::GetFillBorders() const {
    return m_FillBorders;
}

void AdvancedImage::SetFillBorders(Vector4 value) {
    const Vector4 d{value.x - m_FillBorders.x, value.y - m_FillBorders.y, value.z - m_FillBorders.z,
                    value.w - m_FillBorders.w};
    // The new value is stored in either case; a difference below the epsilon merely skips the
    // redraw.
    if (!IsZero(d))
        SetVerticesDirty();
    m_FillBorders = value;
}

bool AdvancedImage::GetRaycastTarget() const {
    return UIImage::GetRaycastTarget();
}

void AdvancedImage::SetRaycastTarget(bool value) {
    UIImage::SetRaycastTarget(value);
    // The touch area is a graphic of its own with its own flag, so it has to follow the image's.
    // Its size and enabled state are left to UpdateExpandGraphic, which this setter does not call.
    if (EmptyGraphic* expand = _expandGraphic.Get())
        expand->SetRaycastTarget(value);
}

EmptyGraphic* AdvancedImage::GetExpandGraphic() const {
    return _expandGraphic.Get();
}

void AdvancedImage::UpdateVisible() {
    GetCanvasRenderer().cull = !m_Visible;
}

void AdvancedImage::OnObjectCreated() {
    UIImage::OnObjectCreated();
    UpdateExpandGraphic();
}

void AdvancedImage::OnEnabled() {
    UIImage::OnEnabled();
    // Writes the stored flag to the renderer on each enable, so a value of m_Visible set earlier
    // takes effect here.
    UpdateVisible();
}

void AdvancedImage::OnRectTransformDimensionsChange() {
    UIImage::OnRectTransformDimensionsChange();
    UpdateExpandGraphic();
}

// Runs at creation and on each change of the rectangle. The hit fields are plain public data, so
// assigning them later has no effect on the touch area until the next such run.
void AdvancedImage::UpdateExpandGraphic() {
    // Sprite and collider tests define their own shape, so the enlarged rectangle is switched off
    // for them. The object is kept, disabled, and can be used again.
    if (!GetRaycastTarget() || useSpriteHitArea || useCollider2D) {
        if (EmptyGraphic* expand = _expandGraphic.Get())
            expand->SetEnabled(false);
        return;
    }
    // One axis above 1 is enough to create the area. Once it exists it is still resized below,
    // even when both scales have dropped back to 1 or less.
    if (hitScale.x > 1.0f || hitScale.y > 1.0f)
        CreatExpandHitArea();
    EmptyGraphic* expand = _expandGraphic.Get();
    if (expand == nullptr)
        return;
    const Rect rect = GetRectTransform().GetRect();
    // The size delta equals the real size only because both anchors sit on one point. A 100 by 40
    // image with a hitScale of (1.5, 1) gets a 150 by 40 area.
    expand->GetRectTransform().SetSizeDelta({rect.width * hitScale.x, rect.height * hitScale.y});
    expand->SetEnabled(true);
}

// Creates the child only once, but applies parent, layer, anchors and pivot on each call, so
// changes to hitPivot or the image's layer are picked up as well.
void AdvancedImage::CreatExpandHitArea() {
    engine::GameObject& self = GetGameObject();
    if (!_expandGraphic) {
        engine::RectTransform& rect =
            engine::RectTransform::Create(fmt::format("Expand Hit Area For ({})", self.GetName()), nullptr);
        rect.GetGameObject().AddComponent<engine::CanvasRenderer>();
        _expandGraphic = rect.GetGameObject().AddComponent<EmptyGraphic>();
    }
    EmptyGraphic& expand = *_expandGraphic;
    engine::RectTransform& rect = expand.GetRectTransform();
    rect.GetTransform().SetParent(&GetTransform(), false);
    rect.GetTransform().SetAsFirstSibling();
    expand.GetGameObject().SetLayer(self.GetLayer());
    expand.SetRaycastTarget(GetRaycastTarget());
    // Pivot and both anchors share hitPivot, so the area grows around that point of the image: at
    // 0.5 the extra width is split evenly, at 0 it all goes to the right.
    rect.SetPivot(hitPivot);
    rect.SetAnchors(hitPivot, hitPivot);
    rect.SetAnchoredPosition({});
    rect.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    rect.GetTransform().SetLocalScale({1, 1, 1});
}

bool AdvancedImage::IsRaycastLocationValid(Vector2 screenPoint, const engine::Camera* eventCamera) const {
    // The sprite test takes precedence when both switches are set. A point that cannot be
    // projected into the rectangle is rejected.
    if (useSpriteHitArea) {
        const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(),
                                                                                            screenPoint, eventCamera);
        return local && IsRaycastSprite(*local);
    }
    if (useCollider2D) {
        // The collider is tested in world space, which needs a camera to convert the screen point;
        // without a camera or a collider no point is accepted.
        if (!hitArea || eventCamera == nullptr)
            return false;
        const Vector3 world = eventCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
        return hitArea->OverlapPoint({world.x, world.y});
    }
    // The engine's image accepts every point of its rectangle.
    return true;
}

void AdvancedImage::SetNativeSize() {
    const engine::Sprite* sprite = ActiveSprite().get();
    const bool mirrored = m_HorizontalMirror || m_VerticalMirror;
    // Only mirrored simple and sliced images need a size of their own, because their artwork
    // covers the area twice along each mirrored axis. The rest is the engine's job.
    if (sprite == nullptr || (_type != Type::Simple && _type != Type::Sliced) || !mirrored)
        return UIImage::SetNativeSize();
    const float ppu = PixelsPerUnit();
    float width = sprite->GetRect().width / ppu;
    float height = sprite->GetRect().height / ppu;
    if (m_HorizontalMirror)
        width *= 2.0f;
    if (m_VerticalMirror)
        height *= 2.0f;
    engine::RectTransform& rect = GetRectTransform();
    // Collapsing the anchors to one point makes the size delta the actual size. A sprite of 64 by
    // 32 units with a horizontal mirror becomes 128 by 32.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta({width, height});
    SetAllDirty();
}

void AdvancedImage::OnPopulateMesh(VertexHelper& vh) {
    // Clearing is required here, since returning with the helper untouched could leave earlier
    // vertices in it.
    if (!m_EnabledPopulateMesh) {
        vh.Clear();
        return;
    }
    if (ActiveSprite() && _type == Type::Sliced)
        return GenerateSlicedSprite(vh);
    if (ActiveSprite() && _type == Type::Simple) {
        if (_useSpriteMesh)
            return GenerateSpriteSprite(vh, _preserveAspect);
        return GenerateSimpleSprite(vh, _preserveAspect);
    }
    // Reached without a sprite, or with a type other than simple and sliced; the mirror, flip and
    // fill border settings play no part on this path.
    UIImage::OnPopulateMesh(vh);
}

AdvancedImage::SpriteFrame AdvancedImage::FlippedFrame() const {
    SpriteFrame frame;
    const engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr)
        return frame;
    auto box = [](Vector4 v) { return Box{v.x, v.y, v.z, v.w}; };
    frame = {box(sprite->OuterUV()), box(sprite->InnerUV()), box(sprite->GetPadding()), box(sprite->GetBorder())};
    // A flip turns the texture round; the geometry stays, so the margins change sides too.
    if (m_HorizontalFlip)
        for (Box* b : {&frame.outer, &frame.inner, &frame.padding, &frame.border})
            std::swap(b->l, b->r);
    if (m_VerticalFlip)
        for (Box* b : {&frame.outer, &frame.inner, &frame.padding, &frame.border})
            std::swap(b->b, b->t);
    return frame;
}

// Shrinks one side of the rectangle to the sprite's proportions and shares out the spare space by
// the pivot. A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2 against 1, so the height
// becomes 50 and, with a pivot of 0.5, the bottom edge moves up by 25.
Rect AdvancedImage::PreserveAspect(Rect r, Vector2 spriteSize) const {
    // An empty size has no proportions, and dividing its sides would give NaN.
    if (spriteSize.x * spriteSize.x + spriteSize.y * spriteSize.y <= 0.0f)
        return r;
    const float aspect = spriteSize.x / spriteSize.y;
    const Vector2 pivot = GetRectTransform().GetPivot();
    if (aspect > r.width / r.height) {
        const float height = r.width / aspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = aspect * r.height;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

// Insets the rectangle by the sprite's transparent padding, scaled to the drawn size. For a sprite
// 100 wide with padding 10 left and 20 right, drawn from 0 to 200, the quad runs from 20 to 160.
AdvancedImage::Box AdvancedImage::GetDrawingDimensions(bool preserve) const {
    const engine::Sprite* sprite = ActiveSprite().get();
    const Vector2 size = sprite ? sprite->GetRect().Size() : Vector2{};
    const Box p = FlippedFrame().padding;
    Rect r = GetPixelAdjustedRect();
    if (preserve)
        r = PreserveAspect(r, size);
    const float w = std::round(size.x), h = std::round(size.y);
    // Without a usable sprite size the padding fractions would divide by zero, so the whole
    // rectangle is used.
    if (w <= 0.0f || h <= 0.0f)
        return {r.XMin(), r.YMin(), r.XMax(), r.YMax()};
    return {r.x + r.width * (p.l / w), r.y + r.height * (p.b / h), r.x + r.width * ((w - p.r) / w),
            r.y + r.height * ((h - p.t) / h)};
}

// Shrinks opposite borders in proportion when they would overlap, and never enlarges them. Borders
// of 30 and 50 in a width of 40 are scaled by 40 / 80 to 15 and 25.
AdvancedImage::Box AdvancedImage::GetAdjustedBorders(Box border, Rect r) {
    auto fit = [](float& a, float& b, float size) {
        const float sum = a + b;
        if (sum != 0.0f && size < sum) {
            a *= size / sum;
            b *= size / sum;
        }
    };
    fit(border.l, border.r, r.width);
    fit(border.b, border.t, r.height);
    return border;
}

void AdvancedImage::AddQuad(VertexHelper& vh, Box q, Color32 color, Box uv) {
    // Triangle indices count from the vertices already in the helper, so the count must be read
    // before adding this quad's own.
    const int n = vh.CurrentVertCount();
    vh.AddVert({q.l, q.b, 0}, color, {uv.l, uv.b});
    vh.AddVert({q.l, q.t, 0}, color, {uv.l, uv.t});
    vh.AddVert({q.r, q.t, 0}, color, {uv.r, uv.t});
    vh.AddVert({q.r, q.b, 0}, color, {uv.r, uv.b});
    vh.AddTriangle(n, n + 1, n + 2);
    vh.AddTriangle(n + 2, n + 3, n);
}

// Cuts a frame out of a quad, with the same fractions applied to position and texture so that the
// artwork is not stretched. With f.x at 0.1, a quad from 0 to 200 has its left strip from 0 to 20,
// showing the first tenth of the texture. Sides with a zero fraction produce no quad.
void AdvancedImage::AddBorders(VertexHelper& vh, Box q, Color32 color, Vector4 f, Box uv) {
    const float w = Width(q.l, q.r), h = Width(q.b, q.t);
    const float tw = Width(uv.l, uv.r), th = Width(uv.b, uv.t);
    const Box i{q.l + w * f.x, q.b + h * f.y, q.r - w * f.z, q.t - h * f.w};
    const Box k{uv.l + tw * f.x, uv.b + th * f.y, uv.r - tw * f.z, uv.t - th * f.w};
    // Bottom and top strips run the full width; the sides fit between them.
    if (f.y > 0)
        AddQuad(vh, {q.l, q.b, q.r, i.b}, color, {uv.l, uv.b, uv.r, k.b});
    if (f.w > 0)
        AddQuad(vh, {q.l, i.t, q.r, q.t}, color, {uv.l, k.t, uv.r, uv.t});
    if (f.x > 0)
        AddQuad(vh, {q.l, i.b, i.l, i.t}, color, {uv.l, k.b, k.l, k.t});
    if (f.z > 0)
        AddQuad(vh, {i.r, i.b, q.r, i.t}, color, {k.r, k.b, uv.r, k.t});
}

void AdvancedImage::AddMirror(VertexHelper& vh, Box q, Color32 color, Box uv, bool mirrorH, bool mirrorV) {
    // Empty or inverted cells are dropped, as happens when borders use up the whole width of a
    // sliced image.
    if (q.l >= q.r || q.b >= q.t)
        return;
    const int n = vh.CurrentVertCount();
    // Splits the quad at its middle. For a horizontal mirror from 0 to 100, the texture runs from
    // ua to ub over 0 to 50 and back to ua over 50 to 100. Both halves share the vertices on the
    // seam, which therefore have one texture coordinate and leave no gap.
    const float hw = (q.r - q.l) * 0.5f, hh = (q.t - q.b) * 0.5f;
    const float mx = q.r - hw, my = q.b + hh, R = mx + hw, B = my - hh;
    const float ua = uv.l, va = uv.b, ub = uv.r, vb = uv.t;
    auto vert = [&](float x, float y, float u, float v) { vh.AddVert({x, y, 0}, color, {u, v}); };
    auto tris = [&](std::initializer_list<int> offsets) {
        for (auto it = offsets.begin(); it != offsets.end(); it += 3)
            vh.AddTriangle(n + it[0], n + it[1], n + it[2]);
    };
    // The artwork sits unmirrored on the left and at the top; the other halves reverse it.
    if (mirrorH && mirrorV) {
        // Vertex 3 is the centre, where all four quarters meet at (ub, va). The index list below
        // depends on this exact order of nine vertices, and all its triangles wind clockwise like
        // those of AddQuad.
        vert(q.l, my, ua, va), vert(q.l, q.t, ua, vb), vert(mx, q.t, ub, vb), vert(mx, my, ub, va);
        vert(R, q.t, ua, vb), vert(R, my, ua, va), vert(q.l, B, ua, vb), vert(mx, B, ub, vb), vert(R, B, ua, vb);
        tris({0, 1, 2, 2, 3, 0, 3, 2, 5, 5, 2, 4, 0, 3, 7, 0, 7, 6, 3, 5, 7, 5, 8, 7});
    } else if (mirrorH) {
        vert(q.l, q.b, ua, va), vert(q.l, q.t, ua, vb), vert(mx, q.t, ub, vb), vert(mx, q.b, ub, va);
        vert(R, q.t, ua, vb), vert(R, q.b, ua, va);
        tris({0, 1, 2, 2, 3, 0, 3, 2, 5, 5, 2, 4});
    } else if (mirrorV) {
        vert(q.l, my, ua, va), vert(q.l, q.t, ua, vb), vert(q.r, q.t, ub, vb), vert(q.r, my, ub, va);
        // The bottom edge takes vb again, the value of the top edge, which turns the lower half
        // upside down.
        vert(q.l, B, ua, vb), vert(q.r, B, ub, vb);
        tris({0, 1, 2, 2, 3, 0, 0, 3, 5, 0, 5, 4});
    } else {
        vert(q.l, q.b, ua, va), vert(q.l, q.t, ua, vb), vert(q.r, q.t, ub, vb), vert(q.r, q.b, ub, va);
        tris({0, 1, 2, 2, 3, 0});
    }
}

void AdvancedImage::GenerateSimpleSprite(VertexHelper& vh, bool preserve) const {
    const Box v = GetDrawingDimensions(preserve);
    const Box uv = FlippedFrame().outer;
    const Color32 color = Color32::FromColor(_color);
    vh.Clear();
    if (_fillCenter) {
        // Mirroring applies to the filled picture only; the hollow frame below is built from the
        // plain quad.
        if (m_HorizontalMirror || m_VerticalMirror)
            AddMirror(vh, v, color, uv, m_HorizontalMirror, m_VerticalMirror);
        else
            AddQuad(vh, v, color, uv);
    } else if (!IsZero(m_FillBorders)) {
        AddBorders(vh, v, color, m_FillBorders, uv);
    }
}

// Draws the sprite's own triangles instead of a quad, scaled from the sprite's bounds to the
// rectangle's size and centred on the local origin. IsRaycastSprite inverts this mapping, so a
// change to one must be made in the other.
void AdvancedImage::GenerateSpriteSprite(VertexHelper& vh, bool preserve) const {
    const engine::Sprite& sprite = *ActiveSprite();
    Rect r = GetPixelAdjustedRect();
    if (preserve)
        r = PreserveAspect(r, sprite.GetRect().Size());
    const Rect bounds = sprite.Bounds();
    const Vector2 centre = bounds.Center();
    const float sx = r.width / bounds.width, sy = r.height / bounds.height;
    const Color32 color = Color32::FromColor(_color);
    vh.Clear();
    const auto& vertices = sprite.Vertices();
    const auto& uvs = sprite.Uvs();
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vh.AddVert({(vertices[i].x - centre.x) * sx, (vertices[i].y - centre.y) * sy, 0}, color,
                   i < uvs.size() ? uvs[i] : Vector2{});
    const auto& triangles = sprite.Triangles();
    // The bound i + 2 skips an incomplete last triple.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

void AdvancedImage::GenerateSlicedSprite(VertexHelper& vh) const {
    // Without borders there is nothing to slice, and the picture is stretched without keeping its
    // proportions.
    if (!HasBorder())
        return GenerateSimpleSprite(vh, false);
    const SpriteFrame frame = FlippedFrame();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = PixelsPerUnit();
    // Borders and padding come in sprite pixels and are divided by the pixels per unit before
    // being compared with the rectangle.
    const Box a =
        GetAdjustedBorders({frame.border.l / ppu, frame.border.b / ppu, frame.border.r / ppu, frame.border.t / ppu}, r);
    const Box p{frame.padding.l / ppu, frame.padding.b / ppu, frame.padding.r / ppu, frame.padding.t / ppu};

    // A mirrored axis repeats its first border at the far end, reversed.
    s_VertScratch[0] = {p.l, p.b};
    s_VertScratch[3] = {r.width - p.r, r.height - p.t};
    // The grid is first laid out from the rectangle's corner at zero and shifted afterwards. With
    // left border 20, right border 8 and width 200, the inner lines are at 20 and 192, but at 20
    // and 180 with a horizontal mirror. The vertical mirror keeps the top border and repeats it at
    // the bottom.
    s_VertScratch[1] = {a.l, m_VerticalMirror ? a.t : a.b};
    s_VertScratch[2] = {r.width - (m_HorizontalMirror ? a.l : a.r), r.height - a.t};
    for (Vector2& v : s_VertScratch)
        v = {v.x + r.x, v.y + r.y};
    s_UVScratch[0] = {frame.outer.l, frame.outer.b};
    s_UVScratch[1] = {frame.inner.l, frame.inner.b};
    s_UVScratch[2] = {frame.inner.r, frame.inner.t};
    s_UVScratch[3] = {frame.outer.r, frame.outer.t};

    const auto& V = s_VertScratch;
    const auto& U = s_UVScratch;
    vh.Clear();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Color32 color = Color32::FromColor(_color);
            // Only the middle cell can be hollow; the eight around it are drawn regardless of
            // _fillCenter.
            if (x == 1 && y == 1 && !_fillCenter) {
                if (!IsZero(m_FillBorders))
                    AddBorders(vh, {V[1].x, V[1].y, V[2].x, V[2].y}, color, m_FillBorders,
                               {U[1].x, U[1].y, U[2].x, U[2].y});
                continue;
            }
            Box uv;
            // With a mirror, the right column borrows the left column's texture from U[1] back to
            // U[0], and the bottom row borrows the top row's from U[3] back to U[2]. The bottom
            // right corner needs both, so it must be tested before the single cases.
            if (x == 2 && y == 0 && m_HorizontalMirror && m_VerticalMirror)
                uv = {U[1].x, U[3].y, U[0].x, U[2].y};
            else if (x == 2 && m_HorizontalMirror)
                uv = {U[1].x, U[y].y, U[0].x, U[y + 1].y};
            else if (y == 0 && m_VerticalMirror)
                uv = {U[x].x, U[3].y, U[x + 1].x, U[2].y};
            else
                uv = {U[x].x, U[y].y, U[x + 1].x, U[y + 1].y};
            // Outer cells on a mirrored axis are already reversed through their texture box. Just
            // the middle column and row hold both halves, so only they are split here.
            AddMirror(vh, {V[x].x, V[y].y, V[x + 1].x, V[y + 1].y}, color, uv, m_HorizontalMirror && x == 1,
                      m_VerticalMirror && y == 1);
        }
    }
}

bool AdvancedImage::IsRaycastSprite(Vector2 p) const {
    const engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr)
        return false;
    Rect r = GetPixelAdjustedRect();
    if (_preserveAspect)
        r = PreserveAspect(r, sprite->GetRect().Size());
    const Rect bounds = sprite->Bounds();
    const Vector2 centre = bounds.Center();
    const float sx = r.width / bounds.width, sy = r.height / bounds.height;
    // Takes the point back into the sprite's own space, undoing the scale first and then the
    // centring, so the triangles can be tested untransformed.
    const Vector2 q{p.x / sx + centre.x, p.y / sy + centre.y};
    const auto& vertices = sprite->Vertices();
    const auto& triangles = sprite->Triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        if (PointinTriangle(vertices.at(triangles[i]), vertices.at(triangles[i + 1]), vertices.at(triangles[i + 2]), q))
            return true;
    return false;
}

// Here s is the weight of c and t the weight of b. For a (0,0), b (4,0), c (0,4) and p (1,2), inv
// is 1/256, s is 0.5 and t is 0.25; their sum of 0.75 puts the point inside. Winding does not
// matter.
bool AdvancedImage::PointinTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    const Vector2 e0 = b - a, e1 = c - a, e2 = p - a;
    auto dot = [](Vector2 u, Vector2 v) { return u.x * v.x + u.y * v.y; };
    const float d00 = dot(e0, e0), d01 = dot(e0, e1), d02 = dot(e0, e2), d11 = dot(e1, e1), d12 = dot(e1, e2);
    const float inv = 1.0f / (d00 * d11 - d01 * d01);
    const float s = (d00 * d12 - d01 * d02) * inv;
    if (s < 0.0f || s > 1.0f)
        return false;
    const float t = (d11 * d02 - d01 * d12) * inv;
    if (t < 0.0f || t > 1.0f)
        return false;
    return s + t <= 1.0f;
}

} // namespace Zarn
