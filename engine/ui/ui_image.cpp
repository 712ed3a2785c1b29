/*
 * Turns a sprite and its display settings into the vertices and triangles that fill a rectangle.
 * Setters store a changed value and mark the graphic dirty; the mesh itself is built later in
 * OnPopulateMesh, which picks one generator by type. The generators take their rectangle from
 * GetDrawingDimensions or GetPixelAdjustedRect and emit geometry through the quad, tile and fan
 * helpers above them. PixelsPerUnit converts sprite pixels to canvas units for borders, tiles and
 * preferred sizes alike.
 */
#include "engine/ui/ui_image.h"

#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
/// Pie corners closer than this to the pivot of the fan add nothing.
constexpr float kFanEpsilon = 1e-5f;

/// A rectangle as left, bottom, right, top, the way texture rectangles are kept.
struct Box {
    // The field order matches x, y, z, w of the vectors that ToBox converts, so the two must
    // change together.
    float l, b, r, t;
    float Width() const { return r - l; }
    float Height() const { return t - b; }
};

Box ToBox(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

void AddQuad(VertexHelper& vh, Box pos, Box uv, Color32 color) {
    // Indices are counted from the vertices already present, so quads can be appended one after
    // another to the same mesh.
    const int start = vh.CurrentVertCount();
    vh.AddVert({pos.l, pos.b, 0}, color, {uv.l, uv.b});
    vh.AddVert({pos.l, pos.t, 0}, color, {uv.l, uv.t});
    vh.AddVert({pos.r, pos.t, 0}, color, {uv.r, uv.t});
    vh.AddVert({pos.r, pos.b, 0}, color, {uv.r, uv.b});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

/// Covers `area` with tiles `tile` units large, cut short at the right and top, each showing
/// `uv`; an axis that is not tiled stretches one tile across the area.
void AddTiles(VertexHelper& vh, Box area, Box uv, Vector2 tile, bool tileX, bool tileY, Color32 color) {
    // Cells that borders have squeezed to nothing arrive here with no width or height and add no
    // geometry.
    if (area.Width() <= 0.0f || area.Height() <= 0.0f)
        return;
    // An axis that is not tiled, or whose tile has no size, steps by the whole area. The loops
    // below then run once on that axis and cannot stall on a zero step.
    const float stepX = tileX && tile.x > 0.0f ? tile.x : area.Width();
    const float stepY = tileY && tile.y > 0.0f ? tile.y : area.Height();
    // A runaway count (a tiny sprite in a huge rectangle) would stall the frame.
    constexpr int kMaxTiles = 16384;
    // A 1000 by 1000 area with 5 by 5 tiles would need 200 * 200 = 40000 quads, so it becomes one
    // stretched quad instead.
    if (std::ceil(area.Width() / stepX) * std::ceil(area.Height() / stepY) > kMaxTiles)
        return AddQuad(vh, area, uv, color);
    for (float y = area.b; y < area.t; y += stepY) {
        // The last row and column are cut at the area's edge and show the matching share of the
        // texture. Across a width of 100 with tiles of 30 there are four columns; the last is 10
        // wide and shows a third of the u range.
        const float y2 = std::min(area.t, y + stepY);
        const float v2 = uv.b + uv.Height() * (y2 - y) / stepY;
        for (float x = area.l; x < area.r; x += stepX) {
            const float x2 = std::min(area.r, x + stepX);
            const float u2 = uv.l + uv.Width() * (x2 - x) / stepX;
            AddQuad(vh, {x, y, x2, y2}, {uv.l, uv.b, u2, v2}, color);
        }
    }
}

// Follows a ray from the centre and returns where it first leaves the box, taking the nearest of
// the edges it heads for. From (5, 5) in a 10 by 10 box, 45 degrees meets the right and top edges
// at the same distance, about 7.07, giving (10, 10). The centre must lie in the box or on its
// edge, or the distance could be negative.
Vector2 FanHit(Vector2 centre, float degrees, Box box) {
    const Vector2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    float t = INFINITY;
    // A nearly zero component means the ray runs along that axis' edges; skipping it avoids
    // dividing by almost nothing.
    if (d.x > kFanEpsilon)
        t = std::min(t, (box.r - centre.x) / d.x);
    else if (d.x < -kFanEpsilon)
        t = std::min(t, (box.l - centre.x) / d.x);
    if (d.y > kFanEpsilon)
        t = std::min(t, (box.t - centre.y) / d.y);
    else if (d.y < -kFanEpsilon)
        t = std::min(t, (box.b - centre.y) / d.y);
    if (!std::isfinite(t))
        t = 0.0f;
    return {centre.x + d.x * t, centre.y + d.y * t};
}

/// A pie: the part of `box` swept from `start` degrees through `sweep` degrees about
/// `centre`, clockwise or not, as a fan of triangles.
void AddFan(VertexHelper& vh, Box box, Box uv, Vector2 centre, float start, float sweep, bool clockwise,
            Color32 color) {
    const float direction = clockwise ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> rim;
    const Vector2 corners[] = {{box.l, box.b}, {box.l, box.t}, {box.r, box.t}, {box.r, box.b}};
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - centre;
        // A corner that is itself the pivot has no direction; this happens when a quarter pie
        // turns about a corner.
        if (d.SqrMagnitude() < kFanEpsilon)
            continue;
        // Measures each corner's angle from the start in the direction of the sweep, wrapped to
        // 0..360. For a square turned clockwise about its centre from -90, the lower left corner
        // at -135 gives 45, and the upper right at 45 gives -135, which wraps to 225. A sweep of
        // 180 keeps the first and drops the second.
        float offset = std::fmod((std::atan2(d.y, d.x) / kDegToRad - start) * direction, 360.0f);
        if (offset < 0.0f)
            offset += 360.0f;
        // Corners lying on either end of the sweep are left out, since FanHit already supplies
        // those two points.
        if (offset > kFanEpsilon && offset < sweep - kFanEpsilon)
            rim.emplace_back(offset, corner);
    }
    // The rim must follow the sweep, or neighbouring triangles of the fan would overlap.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto toUv = [&](Vector2 p) {
        // A flat box maps to the start of the texture range instead of dividing by zero.
        const float u = box.Width() > 0.0f ? (p.x - box.l) / box.Width() : 0.0f;
        const float v = box.Height() > 0.0f ? (p.y - box.b) / box.Height() : 0.0f;
        return Vector2{uv.l + uv.Width() * u, uv.b + uv.Height() * v};
    };
    const int first = vh.CurrentVertCount();
    auto add = [&](Vector2 p) { vh.AddVert({p.x, p.y, 0}, color, toUv(p)); };
    // Vertices go in as the centre, the start of the rim, the corners passed and the end of the
    // rim. Each neighbouring pair on the rim forms a triangle with the centre, so two corners give
    // five vertices and three triangles.
    add(centre);
    add(FanHit(centre, start, box));
    for (const auto& [offset, corner] : rim)
        add(corner);
    add(FanHit(centre, start + direction * sweep, box));
    for (int i = first + 1; i + 1 < vh.CurrentVertCount(); ++i)
        vh.AddTriangle(first, i, i + 1);
}

/// Scales a pair of borders down when together they are longer than the side they share.
void FitBorders(float& a, float& b, float size) {
    // The sum is taken before either border changes, so both shrink by the same factor. Borders of
    // 30 and 10 on a side of 20 become 15 and 5, which meet and leave no middle.
    const float sum = a + b;
    if (sum > size && sum > 0.0f) {
        a *= size / sum;
        b *= size / sum;
    }
}

} // namespace

void UIImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    // A sprite brings its own texture and preferred size as well as new texture coordinates, so
    // more than the vertices is marked.
    SetAllDirty();
}

void UIImage::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _overrideSprite)
        return;
    _overrideSprite = std::move(sprite);
    SetAllDirty();
}

void UIImage::SetType(Type type) {
    if (type == _type)
        return;
    _type = type;
    SetVerticesDirty();
}

void UIImage::SetPreserveAspect(bool value) {
    if (value == _preserveAspect)
        return;
    _preserveAspect = value;
    SetVerticesDirty();
}

void UIImage::SetFillCenter(bool value) {
    if (value == _fillCenter)
        return;
    _fillCenter = value;
    SetVerticesDirty();
}

void UIImage::SetFillMethod(FillMethod method) {
    if (method == _fillMethod)
        return;
    _fillMethod = method;
    // The same origin number means a different side for each method, so it returns to 0, the first
    // value of each set. Callers must therefore choose the method before the origin.
    _fillOrigin = 0;
    SetVerticesDirty();
}

void UIImage::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so asking for 1.5 when the amount is already 1 causes
    // no rebuild.
    amount = Mathf::Clamp01(amount);
    if (amount == _fillAmount)
        return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void UIImage::SetFillClockwise(bool value) {
    if (value == _fillClockwise)
        return;
    _fillClockwise = value;
    SetVerticesDirty();
}

void UIImage::SetFillOrigin(int origin) {
    if (origin == _fillOrigin)
        return;
    // The number is kept as given. The radial methods clamp it to 0..3 when drawing, and the bars
    // treat any value other than 1 as left or bottom.
    _fillOrigin = origin;
    SetVerticesDirty();
}

void UIImage::SetUseSpriteMesh(bool value) {
    if (value == _useSpriteMesh)
        return;
    _useSpriteMesh = value;
    SetVerticesDirty();
}

void UIImage::SetPixelsPerUnitMultiplier(float value) {
    // The lower limit keeps the multiplier above zero, because PixelsPerUnit is used as a divisor.
    value = std::max(0.01f, value);
    if (value == _pixelsPerUnitMultiplier)
        return;
    _pixelsPerUnitMultiplier = value;
    SetVerticesDirty();
}

float UIImage::PixelsPerUnit() const {
    const Sprite* sprite = ActiveSprite().get();
    const float spritePixels = sprite ? sprite->PixelsPerUnit() : 100.0f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->referencePixelsPerUnit : 100.0f;
    // A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite
    // pixels cover 32 canvas units. A missing sprite or canvas counts as 100.
    return spritePixels / reference * _pixelsPerUnitMultiplier;
}

bool UIImage::HasBorder() const {
    const Sprite* sprite = ActiveSprite().get();
    // One non-zero side is enough to count as a border.
    return sprite && sprite->GetBorder().SqrMagnitude() > 0.0f;
}

std::shared_ptr<Texture> UIImage::MainTexture() const {
    const Sprite* sprite = ActiveSprite().get();
    return sprite ? sprite->GetTexture() : nullptr;
}

void UIImage::SetNativeSize() {
    const Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr)
        return;
    RectTransform& rect = GetRectTransform();
    const float ppu = PixelsPerUnit();
    // Bringing the anchors together first lets the size delta stand for the full size.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta({sprite->GetRect().width / ppu, sprite->GetRect().height / ppu});
    SetAllDirty();
}

float UIImage::PreferredWidth() const {
    const Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr)
        return 0.0f;
    // Sliced and tiled images ask only for room for their borders, because the middle can take any
    // size. Borders of 8 and 8 pixels at 2 pixels per unit prefer a width of 8; without borders
    // the preference is 0.
    if (_type == Type::Sliced || _type == Type::Tiled)
        return (sprite->GetBorder().x + sprite->GetBorder().z) / PixelsPerUnit();
    return sprite->GetRect().width / PixelsPerUnit();
}

float UIImage::PreferredHeight() const {
    const Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr)
        return 0.0f;
    if (_type == Type::Sliced || _type == Type::Tiled)
        return (sprite->GetBorder().y + sprite->GetBorder().w) / PixelsPerUnit();
    return sprite->GetRect().height / PixelsPerUnit();
}

void UIImage::OnPopulateMesh(VertexHelper& vh) {
    // A plain colour still fills: a bar drawn without a picture shows its amount.
    if (!ActiveSprite() && _type != Type::Filled) {
        // The base class draws the plain rectangle for the other types when there is no sprite.
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    // Only Filled can get here without a sprite. The sliced, tiled and sprite mesh generators rely
    // on that and dereference the sprite unchecked.
    switch (_type) {
    case Type::Simple:
        if (_useSpriteMesh)
            GenerateSpriteMesh(vh, _preserveAspect);
        else
            GenerateSimpleSprite(vh, _preserveAspect);
        break;
    case Type::Sliced:
        GenerateSlicedSprite(vh);
        break;
    case Type::Tiled:
        GenerateTiledSprite(vh);
        break;
    case Type::Filled:
        GenerateFilledSprite(vh, _preserveAspect);
        break;
    }
}

Vector4 UIImage::GetDrawingDimensions(bool preserve) const {
    const Sprite* sprite = ActiveSprite().get();
    Rect r = GetPixelAdjustedRect();
    if (sprite == nullptr)
        return {r.XMin(), r.YMin(), r.XMax(), r.YMax()};
    const Vector4 padding = sprite->GetPadding();
    const Vector2 size = sprite->GetRect().Size();
    // The checks on size and height protect the two divisions that compare aspects.
    if (preserve && size.x > 0.0f && size.y > 0.0f && r.height > 0.0f) {
        const float aspect = size.x / size.y;
        const Vector2 pivot = GetRectTransform().GetPivot();
        // A sprite wider in proportion than the rectangle keeps the full width and loses height;
        // otherwise it keeps the height. The pivot shares out the spare room: a 200 by 100 sprite
        // in a 100 by 100 rectangle becomes 50 high and, with a pivot of 0.5, moves up by 25.
        if (aspect > r.width / r.height) {
            const float height = r.width / aspect;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        } else {
            const float width = r.height * aspect;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
    }
    const float w = std::round(size.x), h = std::round(size.y);
    if (w <= 0.0f || h <= 0.0f)
        return {r.XMin(), r.YMin(), r.XMax(), r.YMax()};
    // Padding is in sprite pixels, so it is applied as a fraction of the sprite's size. With 10
    // pixels of left padding on a 100 pixel sprite, a rectangle from 0 to 200 starts drawing at
    // 20.
    return {r.x + r.width * padding.x / w, r.y + r.height * padding.y / h, r.x + r.width * (w - padding.z) / w,
            r.y + r.height * (h - padding.w) / h};
}

void UIImage::GenerateSimpleSprite(VertexHelper& vh, bool preserve) const {
    const Sprite* sprite = ActiveSprite().get();
    AddQuad(vh, ToBox(GetDrawingDimensions(preserve)), ToBox(sprite ? sprite->OuterUV() : Vector4{}),
            Color32::FromColor(_color));
}

void UIImage::GenerateSpriteMesh(VertexHelper& vh, bool preserve) const {
    const Sprite& sprite = *ActiveSprite();
    const Vector4 d = GetDrawingDimensions(preserve);
    const Rect bounds = sprite.Bounds();
    // Flat bounds cannot be scaled to the drawing rectangle, so nothing is drawn.
    if (bounds.width <= 0.0f || bounds.height <= 0.0f)
        return;
    const float sx = (d.z - d.x) / bounds.width, sy = (d.w - d.y) / bounds.height;
    const Vector2 centre = bounds.Center();
    const Vector2 placed{(d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f};
    const Color32 color = Color32::FromColor(_color);
    for (std::size_t i = 0; i < sprite.Vertices().size(); ++i) {
        const Vector2 v = sprite.Vertices()[i];
        // Moves the centre of the sprite's bounds to the centre of the drawing rectangle and
        // scales about it. With bounds from -1 to 1 drawn from 100 to 300, the scale is 100 and
        // the vertex at -1 lands on 100.
        vh.AddVert({placed.x + (v.x - centre.x) * sx, placed.y + (v.y - centre.y) * sy, 0}, color, sprite.Uvs()[i]);
    }
    const auto& t = sprite.Triangles();
    // The sprite's indices are used without an offset, which is right only because OnPopulateMesh
    // has just cleared the helper.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        vh.AddTriangle(t[i], t[i + 1], t[i + 2]);
}

void UIImage::GenerateSlicedSprite(VertexHelper& vh) const {
    // Without a border there is nothing to slice, so the sprite is stretched over the rectangle,
    // without keeping its aspect.
    if (!HasBorder())
        return GenerateSimpleSprite(vh, false);
    const Sprite& sprite = *ActiveSprite();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = PixelsPerUnit();
    Vector4 border = sprite.GetBorder() / ppu;
    const Vector4 padding = sprite.GetPadding() / ppu;
    // Opposite borders are fitted before the cuts are made, so the inner cuts do not cross in a
    // rectangle smaller than its frame.
    FitBorders(border.x, border.z, r.width);
    FitBorders(border.y, border.w, r.height);
    const Box outer = ToBox(sprite.OuterUV()), inner = ToBox(sprite.InnerUV());
    // Four cuts on each axis make nine cells, and the texture cuts below pair with them by index.
    // A rectangle from 0 to 100 with borders of 10 and no padding is cut at 0, 10, 90 and 100.
    const float xs[] = {r.XMin() + padding.x, r.XMin() + border.x, r.XMax() - border.z, r.XMax() - padding.z};
    const float ys[] = {r.YMin() + padding.y, r.YMin() + border.y, r.YMax() - border.w, r.YMax() - padding.w};
    const float us[] = {outer.l, inner.l, inner.r, outer.r};
    const float vs[] = {outer.b, inner.b, inner.t, outer.t};
    const Color32 color = Color32::FromColor(_color);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !_fillCenter)
                continue;
            const Box pos{xs[x], ys[y], xs[x + 1], ys[y + 1]};
            // Cells vanish when fitted borders meet or when padding reaches past a border.
            if (pos.Width() <= 0.0f || pos.Height() <= 0.0f)
                continue;
            AddQuad(vh, pos, {us[x], vs[y], us[x + 1], vs[y + 1]}, color);
        }
    }
}

void UIImage::GenerateTiledSprite(VertexHelper& vh) const {
    const Sprite& sprite = *ActiveSprite();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = PixelsPerUnit();
    Vector4 border = sprite.GetBorder() / ppu;
    FitBorders(border.x, border.z, r.width);
    FitBorders(border.y, border.w, r.height);
    const Box outer = ToBox(sprite.OuterUV()), inner = ToBox(sprite.InnerUV());
    // The tile size comes from the sprite's own borders, not the fitted ones, so tiles keep their
    // scale when the frame is squeezed. A 64 pixel sprite with borders of 8 at 1 pixel per unit
    // has tiles of 48; a rectangle 200 wide has a middle of 184, filled by three whole tiles and
    // one of 40.
    const Vector2 innerSize{sprite.GetRect().width / ppu - sprite.GetBorder().x / ppu - sprite.GetBorder().z / ppu,
                            sprite.GetRect().height / ppu - sprite.GetBorder().y / ppu - sprite.GetBorder().w / ppu};
    const Color32 color = Color32::FromColor(_color);
    const float xs[] = {r.XMin(), r.XMin() + border.x, r.XMax() - border.z, r.XMax()};
    const float ys[] = {r.YMin(), r.YMin() + border.y, r.YMax() - border.w, r.YMax()};
    const float us[] = {outer.l, inner.l, inner.r, outer.r};
    const float vs[] = {outer.b, inner.b, inner.t, outer.t};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !_fillCenter)
                continue;
            // Corners keep their size; edges repeat along their length; the middle both ways.
            AddTiles(vh, {xs[x], ys[y], xs[x + 1], ys[y + 1]}, {us[x], vs[y], us[x + 1], vs[y + 1]}, innerSize, x == 1,
                     y == 1, color);
        }
    }
}

void UIImage::GenerateFilledSprite(VertexHelper& vh, bool preserve) const {
    // An empty fill leaves the mesh without vertices.
    if (_fillAmount <= 0.0f)
        return;
    const std::shared_ptr<Sprite> sprite = ActiveSprite();
    Box pos = ToBox(GetDrawingDimensions(preserve));
    // Without a sprite the whole 0..1 texture range is used, and the fill still cuts it.
    Box uv = sprite ? ToBox(sprite->OuterUV()) : Box{0.0f, 0.0f, 1.0f, 1.0f};
    const Color32 color = Color32::FromColor(_color);
    const float a = _fillAmount;
    switch (_fillMethod) {
    case FillMethod::Horizontal: {
        // Position and texture are cut by the same fraction, so the picture is cropped and not
        // squeezed. At 0.25 a bar from 0 to 200 covers 0 to 50 from the left, or 150 to 200 from
        // the right.
        const float x = pos.l + pos.Width() * a, u = uv.l + uv.Width() * a;
        if (_fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            pos.l = pos.r - pos.Width() * a;
            uv.l = uv.r - uv.Width() * a;
        } else {
            pos.r = x;
            uv.r = u;
        }
        return AddQuad(vh, pos, uv, color);
    }
    case FillMethod::Vertical: {
        const float y = pos.b + pos.Height() * a, v = uv.b + uv.Height() * a;
        if (_fillOrigin == static_cast<int>(OriginVertical::Top)) {
            pos.b = pos.t - pos.Height() * a;
            uv.b = uv.t - uv.Height() * a;
        } else {
            pos.t = y;
            uv.t = v;
        }
        return AddQuad(vh, pos, uv, color);
    }
    case FillMethod::Radial90: {
        // The pie turns about a corner, starting along the edge a clockwise turn meets first.
        const Vector2 corners[] = {{pos.l, pos.b}, {pos.l, pos.t}, {pos.r, pos.t}, {pos.r, pos.b}};
        const float clockwiseStart[] = {90.0f, 0.0f, -90.0f, 180.0f};
        const int origin = std::clamp(_fillOrigin, 0, 3);
        // Both directions cover the same quarter but begin at opposite edges. About the bottom
        // left corner, a clockwise fill goes from 90 down to 0, and the other way goes from 0 up
        // to 90.
        const float start = clockwiseStart[origin] - (_fillClockwise ? 0.0f : 90.0f);
        return AddFan(vh, pos, uv, corners[origin], start, 90.0f * a, _fillClockwise, color);
    }
    case FillMethod::Radial180: {
        const float midX = (pos.l + pos.r) * 0.5f, midY = (pos.b + pos.t) * 0.5f;
        const Vector2 edges[] = {{midX, pos.b}, {pos.l, midY}, {midX, pos.t}, {pos.r, midY}};
        // Each entry is the edge direction from which a clockwise half turn crosses the box. From
        // the bottom middle it starts at 180, pointing left, and passes over the top to 0; the
        // other direction starts at 0.
        const float clockwiseStart[] = {180.0f, 90.0f, 0.0f, -90.0f};
        const int origin = std::clamp(_fillOrigin, 0, 3);
        const float start = clockwiseStart[origin] - (_fillClockwise ? 0.0f : 180.0f);
        return AddFan(vh, pos, uv, edges[origin], start, 180.0f * a, _fillClockwise, color);
    }
    case FillMethod::Radial360: {
        // A full turn can start on the same ray in either direction, so no correction is needed.
        // From the top, a clockwise fill of 0.25 sweeps from 90 to 0 and covers the upper right
        // quarter.
        const float starts[] = {-90.0f, 0.0f, 90.0f, 180.0f};
        const Vector2 centre{(pos.l + pos.r) * 0.5f, (pos.b + pos.t) * 0.5f};
        return AddFan(vh, pos, uv, centre, starts[std::clamp(_fillOrigin, 0, 3)], 360.0f * a, _fillClockwise, color);
    }
    }
}

} // namespace engine
