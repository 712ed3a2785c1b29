/*
 * Turns the hierarchy under a canvas into ordered draw batches and keeps screen-space roots fitted
 * to the screen. Enabled canvases sit in a shared registry, and the first late-frame call of a
 * frame runs the canvas update for all of them. For drawing, `BuildBatches` takes the entries of
 * `CollectDrawOrder`, whose walker records placement, clip and mask state in paint order, and
 * regroups them where that leaves the picture unchanged. `SortingRoots` tells which canvases draw
 * on their own, and in what order.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/draw_over.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The first active and enabled canvas on an object, looked through in place: the root and
/// sorting canvases are asked for by every text and image rebuild.
Canvas* ActiveCanvasOn(const GameObject& object, bool last) {
    // With `last` set the scan runs on and keeps the final match, as `GetRootCanvas` asks;
    // otherwise it stops at the first.
    Canvas* found = nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* canvas = dynamic_cast<Canvas*>(&object.ComponentAt(i));
        if (canvas != nullptr && Object::IsLive(canvas) && canvas->IsActiveAndEnabled()) {
            found = canvas;
            if (!last)
                break;
        }
    }
    return found;
}

// Non-owning pointers in the order the canvases were enabled; `OnDisabled` must take each one out
// again.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Starts at -1 so that an update in frame 0 still runs.
std::int64_t& LastUpdatedFrame() {
    static std::int64_t frame = -1;
    return frame;
}

// Rectangles that do not meet give an empty one rather than an inverted one: x ranges 0..10 and
// 20..30 give 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin()), yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

/// The box that a local rectangle covers once placed by `toCanvas`.
Rect BoundsIn(const Rect& local, const Matrix4x4& toCanvas) {
    // All four corners are placed, as a rotation can make any of them the outermost.
    const Vector3 corners[] = {{local.XMin(), local.YMin(), 0},
                               {local.XMin(), local.YMax(), 0},
                               {local.XMax(), local.YMax(), 0},
                               {local.XMax(), local.YMin(), 0}};
    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    for (const Vector3& corner : corners) {
        const Vector3 p = toCanvas.MultiplyPoint3x4(corner);
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// One depth-first walk that appends to `out`. Clip and mask depth are passed down by value, so
// what a node adds ends with its subtree, while the members are shared by the whole walk.
struct Walker {
    Canvas& canvas;
    Matrix4x4 canvasFromWorld;
    std::vector<Canvas::DrawEntry>& out;

    // Subtrees that draw after the rest of an ancestor (`DrawOver`), waiting for its walk to end.
    struct Deferred {
        Transform* node;
        std::optional<Rect> clip;
        int maskDepth;
    };
    // The ancestors whose children are being walked now, outermost first.
    std::vector<Transform*> path;
    std::vector<std::pair<Transform*, Deferred>> deferred;
    // The node being drawn late; `Defer` lets it through, or it would be put off again.
    Transform* lifting = nullptr;

    // Puts a subtree off only when its target is on `path`, because `DrawDeferred` will still run
    // for that node. With any other target the subtree draws in its normal place.
    bool Defer(Transform& node, const std::optional<Rect>& clip, int maskDepth) {
        if (&node == lifting)
            return false;
        auto* lift = node.GetGameObject().GetComponent<DrawOver>();
        if (lift == nullptr || !lift->IsActiveAndEnabled() || !lift->over)
            return false;
        Transform* over = lift->over.Get();
        if (std::find(path.begin(), path.end(), over) == path.end())
            return false;
        deferred.push_back({over, {&node, clip, maskDepth}});
        return true;
    }

    void DrawDeferred(Transform& node) {
        for (std::size_t i = 0; i < deferred.size(); ++i) {
            if (deferred[i].first != &node)
                continue;
            // Copied out before the erase, since the visit below may also add to or remove from
            // `deferred`.
            const Deferred waiting = deferred[i].second;
            deferred.erase(deferred.begin() + static_cast<std::ptrdiff_t>(i));
            // Steps back to look at the entry that slid into the gap. At index 0 the unsigned
            // value wraps and the loop's increment returns it to 0.
            --i;
            Transform* before = lifting;
            lifting = waiting.node;
            Visit(*waiting.node, waiting.clip, waiting.maskDepth);
            lifting = before;
        }
    }

    template <typename T>
    T* ActiveOn(GameObject& object) {
        for (T* found : object.GetComponents<T>()) {
            if (found->IsActive())
                return found;
        }
        return nullptr;
    }

    // Emits the node's own graphic, then its children, then the subtrees deferred to it, and last
    // the erase of its mask, so that a mask still holds for all that draws inside it.
    void Visit(Transform& node, std::optional<Rect> clip, int maskDepth) {
        GameObject& object = node.GetGameObject();
        if (!object.IsActiveInHierarchy())
            return;
        // The walked canvas itself is exempt, or one that overrides sorting would draw nothing.
        if (&object != &canvas.GetGameObject()) {
            if (Canvas* nested = ActiveOn<Canvas>(object); nested && nested->overrideSorting)
                return;
        }
        // Must come before anything is emitted, as the node moves together with its whole subtree.
        if (Defer(node, clip, maskDepth))
            return;
        auto* rect = object.GetComponent<RectTransform>();
        // The identity is only a filler: clips and entries below need a rectangle as well.
        const Matrix4x4 toCanvas = rect ? canvasFromWorld * rect->LocalToWorld() : Matrix4x4::Identity();
        if (RectMask2D* mask = ActiveOn<RectMask2D>(object); mask && rect) {
            // Clips are upright boxes in canvas space, so a rotated mask clips by the box around
            // it. Nested masks narrow the clip further.
            const Rect area = BoundsIn(mask->GetClipRect(), toCanvas);
            clip = clip ? Intersect(*clip, area) : area;
        }
        Graphic* graphic = ActiveOn<Graphic>(object);
        std::size_t maskEntry = 0;
        Mask* stencilMask = ActiveOn<Mask>(object);
        // A mask is written with the mesh of its graphic, so without one it has no effect.
        if (stencilMask && (graphic == nullptr || !stencilMask->MaskEnabled()))
            stencilMask = nullptr;
        if (graphic != nullptr && rect != nullptr) {
            const auto* maskable = dynamic_cast<MaskableGraphic*>(graphic);
            // Graphics that are not `MaskableGraphic` are always masked; a maskable one that opts
            // out ignores both the clip and the stencil.
            const bool masked = maskable == nullptr || maskable->IsMaskable();
            Canvas::DrawEntry entry;
            entry.graphic = graphic;
            entry.renderer = &graphic->GetCanvasRenderer();
            entry.toCanvas = toCanvas;
            entry.clip = masked ? clip : std::nullopt;
            // Clipped entries are flagged, not dropped, so they still receive a depth.
            if (entry.clip)
                entry.clipped = !BoundsIn(graphic->GetPixelAdjustedRect(), toCanvas).Overlaps(*entry.clip);
            entry.stencil.ref = masked ? maskDepth : 0;
            if (stencilMask) {
                entry.stencil.op = StencilState::Op::Write;
                entry.stencil.colorWrite = stencilMask->ShowMaskGraphic();
            }
            // An index rather than a pointer, because `out` may reallocate while the children are
            // walked.
            maskEntry = out.size();
            out.push_back(entry);
        }
        const int childDepth = stencilMask ? maskDepth + 1 : maskDepth;
        path.push_back(&node);
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            Visit(node.GetChild(i), clip, childDepth);
        path.pop_back();
        DrawDeferred(node);
        if (stencilMask) {
            // Draws the mask's mesh again to undo its stencil write. A mask at depth 0 writes with
            // ref 0, its children test with ref 1, and the erase uses ref 1. The null graphic
            // keeps `CollectDrawOrder` from overwriting the depth of the mask's first entry.
            Canvas::DrawEntry erase = out[maskEntry];
            erase.stencil = {childDepth, StencilState::Op::Erase, false};
            erase.graphic = nullptr;
            out.push_back(erase);
        }
    }
};

// Compares the same four properties as `alike` in `BuildBatches`; the two must agree for sorted
// kinds to join.
bool SameBatch(const UIBatch& batch, const Canvas::DrawEntry& entry) {
    return batch.material == entry.renderer->GetMaterial() && batch.texture == entry.renderer->GetTexture() &&
           batch.clip == entry.clip && batch.stencil == entry.stencil;
}

} // namespace

namespace {

std::uint32_t& ScaleChangeCount() {
    static std::uint32_t count = 0;
    return count;
}

} // namespace

std::uint32_t Canvas::ScaleChanges() {
    return ScaleChangeCount();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused along with zero and negative factors.
    if (!(factor > 0.0f) || factor == _scaleFactor)
        return;
    _scaleFactor = factor;
    ++ScaleChangeCount();
    UpdateRootRect();
}

// Looks only at ancestors: the canvas' own state and other canvases on its object do not count.
bool Canvas::IsRootCanvas() const {
    for (const Transform* node = GetTransform().GetParent(); node != nullptr; node = node->GetParent()) {
        for (Canvas* canvas : node->GetGameObject().GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled())
                return false;
        }
    }
    return true;
}

Canvas& Canvas::GetRootCanvas() {
    Canvas* root = this;
    for (Transform* node = GetTransform().GetParent(); node != nullptr; node = node->GetParent()) {
        // Climbs to the top without stopping, so the outermost active canvas wins.
        if (Canvas* canvas = ActiveCanvasOn(node->GetGameObject(), true))
            root = canvas;
    }
    return *root;
}

Canvas& Canvas::GetSortingCanvas() {
    if (overrideSorting || IsRootCanvas())
        return *this;
    for (Transform* node = GetTransform().GetParent(); node != nullptr; node = node->GetParent()) {
        // The nearest canvas above answers for itself, so the climb ends at the first one that
        // overrides sorting or is a root.
        if (Canvas* canvas = ActiveCanvasOn(node->GetGameObject(), false))
            return canvas->GetSortingCanvas();
    }
    return *this;
}

int Canvas::GetRenderSortingOrder() {
    return GetSortingCanvas().sortingOrder;
}

const Camera* Canvas::EventCamera() const {
    // The cast is needed only because `GetRootCanvas` returns a mutable reference. The root's mode
    // and camera decide, not those of a nested canvas.
    Canvas& root = const_cast<Canvas*>(this)->GetRootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera.Get();
}

std::vector<Canvas::DrawEntry> Canvas::CollectDrawOrder() {
    std::vector<DrawEntry> entries;
    Walker walker{*this, GetRectTransform().WorldToLocal(), entries};
    walker.Visit(GetTransform(), std::nullopt, 0);
    // Depth is the index in the list, and erase entries use up a number: a mask at 0, its child at
    // 1 and the erase at 2 put the next graphic at 3.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].graphic != nullptr)
            entries[i].graphic->_depth = static_cast<int>(i);
    }
    return entries;
}

std::vector<UIBatch> Canvas::BuildBatches() {
    // Each drawable gets a layer: one above every earlier drawable it overlaps that draws
    // differently, level with those that draw alike. Drawables of one layer that differ never
    // overlap, so sorting by layer and then by kind keeps the picture and joins the most.
    struct Item {
        // Points into `entries`, which must stay unchanged until the batches are built.
        const DrawEntry* entry;
        Rect bounds;
        int layer = 0;
        int kind = 0;
        std::size_t order = 0;
    };
    const std::vector<DrawEntry> entries = CollectDrawOrder();
    std::vector<Item> items;
    std::vector<const DrawEntry*> kinds;
    for (const DrawEntry& entry : entries) {
        const CanvasRenderer& renderer = *entry.renderer;
        if (entry.clipped || renderer.cull || !renderer.HasMesh())
            continue;
        // A graphic faded out entirely costs nothing, unless it writes a mask.
        if (renderer.GetInheritedAlpha() * renderer.GetColor().a <= 0.0f && entry.stencil.op == StencilState::Op::Test)
            continue;
        Item item{&entry, {}, 0, 0, items.size()};
        // Measured from the vertices, as a mesh may reach outside its graphic's rectangle.
        float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
        for (const UIVertex& v : renderer.Vertices()) {
            const Vector3 p = entry.toCanvas.MultiplyPoint3x4(v.position);
            xMin = std::min(xMin, p.x);
            yMin = std::min(yMin, p.y);
            xMax = std::max(xMax, p.x);
            yMax = std::max(yMax, p.y);
        }
        item.bounds = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
        const auto alike = [&](const DrawEntry* other) {
            return other->renderer->GetMaterial() == renderer.GetMaterial() &&
                   other->renderer->GetTexture() == renderer.GetTexture() && other->clip == entry.clip &&
                   other->stencil == entry.stencil;
        };
        const auto kind = std::find_if(kinds.begin(), kinds.end(), alike);
        // A new kind gets the next free number. It is taken before `push_back`, which may
        // invalidate the iterator.
        item.kind = static_cast<int>(kind - kinds.begin());
        if (kind == kinds.end())
            kinds.push_back(&entry);
        // Stencil writes and erases order everything after them.
        const bool barrier = entry.stencil.op != StencilState::Op::Test;
        // Say A and C are alike and B differs and overlaps A. If C touches neither, the layers are
        // 0, 1, 0 and A and C join; if C overlaps B, it gets layer 2 and stays above it. Each item
        // is checked against all earlier ones, so the cost grows with the square of their number.
        for (const Item& earlier : items) {
            const bool touches =
                barrier || earlier.entry->stencil.op != StencilState::Op::Test || earlier.bounds.Overlaps(item.bounds);
            if (touches)
                item.layer = std::max(item.layer, earlier.layer + (earlier.kind == item.kind && !barrier ? 0 : 1));
        }
        items.push_back(item);
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        // `std::sort` is not stable, so the original order keeps overlapping drawables of one kind
        // in paint order.
        return a.order < b.order;
    });

    std::vector<UIBatch> batches;
    for (const Item& item : items) {
        const DrawEntry& entry = *item.entry;
        const CanvasRenderer& renderer = *entry.renderer;
        if (batches.empty() || !SameBatch(batches.back(), entry)) {
            UIBatch batch;
            batch.material = renderer.GetMaterial();
            batch.texture = renderer.GetTexture();
            batch.clip = entry.clip;
            batch.stencil = entry.stencil;
            batches.push_back(std::move(batch));
        }
        UIBatch& batch = batches.back();
        const Color tint = renderer.GetColor();
        const float alpha = renderer.GetInheritedAlpha();
        // Indices count from the graphic's own first vertex: after a batch of 4 vertices, index 0
        // becomes 4.
        const auto base = static_cast<std::uint32_t>(batch.positions.size());
        for (const UIVertex& v : renderer.Vertices()) {
            batch.positions.push_back(entry.toCanvas.MultiplyPoint3x4(v.position));
            batch.uvs.push_back(v.uv0);
            // Tint and inherited alpha go into the vertex colours, so graphics that differ only in
            // these can share a batch.
            Color c = v.color.ToColor() * tint;
            c.a *= alpha;
            batch.colors.push_back(c);
        }
        for (std::uint32_t index : renderer.Indices())
            batch.indices.push_back(base + index);
        ++batch.graphics;
    }
    return batches;
}

std::vector<Canvas*> Canvas::SortingRoots() {
    std::vector<std::pair<Canvas*, std::size_t>> roots;
    for (Canvas* canvas : Registry()) {
        // The position is stored beside the canvas to break ties, so equal sorting orders keep the
        // registry's order.
        if (canvas->IsRootCanvas() || canvas->overrideSorting)
            roots.emplace_back(canvas, roots.size());
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder != b.first->sortingOrder ? a.first->sortingOrder < b.first->sortingOrder
                                                              : a.second < b.second;
    });
    std::vector<Canvas*> result;
    for (const auto& [canvas, order] : roots)
        result.push_back(canvas);
    return result;
}

void Canvas::UpdateRootCanvases() {
    // A copy, as a scaler may add or drop canvases; its room is kept from frame to frame.
    static std::vector<Canvas*> spare;
    std::vector<Canvas*> canvases = std::move(spare);
    canvases.assign(Registry().begin(), Registry().end());
    for (Canvas* canvas : canvases) {
        if (!canvas->IsRootCanvas())
            continue;
        // The scaler goes first, so that a factor it sets is in force when the rectangle is sized.
        if (auto* scaler = canvas->GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->IsActive())
            scaler->Handle();
        canvas->UpdateRootRect();
        canvas->GetRectTransform().Refresh(true);
    }
    spare = std::move(canvases);
    Graphic::StepCrossFades();
    Text::RefreshStaleTexts();
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !IsRootCanvas())
        return;
    RectTransform& rect = GetRectTransform();
    Transform& transform = GetTransform();
    const float width = static_cast<float>(Screen::width), height = static_cast<float>(Screen::height);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    // A 1920 by 1080 screen at factor 2 gives 960 by 540 units, which the scale below brings back
    // to full size.
    rect.SetSizeDelta({width / _scaleFactor, height / _scaleFactor});
    // A camera canvas without a camera is placed like an overlay.
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (camera == nullptr) {
        transform.SetLocalRotation(Quaternion::Identity());
        transform.SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
        rect.SetAnchoredPosition({width * 0.5f, height * 0.5f});
        transform.SetLocalPosition({width * 0.5f, height * 0.5f, 0.0f});
        return;
    }
    // In front of the camera, scaled so that the canvas just fills its view at that distance.
    const float viewHeight = camera->orthographic
                                 ? camera->orthographicSize * 2.0f
                                 : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    // An orthographic size of 5 sees 10 units; on a screen 1000 high at factor 2 the unit is 0.02,
    // and the canvas' 500 units fill those 10.
    const float unit = viewHeight / height * _scaleFactor;
    transform.SetLocalRotation(camera->Rotation());
    transform.SetLocalScale({unit, unit, unit});
    // Must be the distance used for the perspective view height, or the canvas would not fill the
    // view.
    const Vector3 at = camera->Position() + camera->Forward() * planeDistance;
    rect.SetAnchoredPosition({at.x, at.y});
    transform.SetLocalPosition(at);
}

void Canvas::OnEnabled() {
    UIRenderer::Attach();
    auto& registry = Registry();
    // A second entry would have the canvas updated and listed twice.
    if (std::find(registry.begin(), registry.end(), this) == registry.end())
        registry.push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisabled() {
    std::erase(Registry(), this);
}

void Canvas::OnLateFrame() {
    // Every canvas asks; the first one of the frame runs the update for all.
    const std::int64_t frame = Time::FrameCount();
    if (LastUpdatedFrame() == frame)
        return;
    // Recorded before the update runs, so a call made during it returns at once.
    LastUpdatedFrame() = frame;
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::OnTransformParentChanged() {
    // A canvas that became a root is fitted to the screen; one that is now nested keeps its
    // rectangle.
    UpdateRootRect();
}

} // namespace engine
