/*
 * Turns a graphic's state into a mesh and material on its canvas renderer, and handles its hit
 * tests and tint fades. Changes only set dirty flags and register the graphic with
 * CanvasUpdateRegistry; Rebuild later does the work in the PreRender step. Tint fades take a
 * separate path: they change the renderer's colour directly, through a shared list that
 * StepCrossFades advances, and leave the mesh alone.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_shader.h"
#include "engine/ui/vertex_helper.h"

#include <algorithm>

namespace engine {

namespace {

// Graphics with a running fade. References are used so that one destroyed in mid-fade reads as
// null and is dropped at the next step.
std::vector<Ref<Graphic>>& Fading() {
    static std::vector<Ref<Graphic>> fading;
    return fading;
}

} // namespace

const std::shared_ptr<Material>& Graphic::DefaultGraphicMaterial() {
    // Built once on first use and shared, so a change to it shows on every graphic without a
    // material of its own. Both faces are drawn, and with no depth test it is draw order that
    // decides what covers what.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(UIShader::Default());
        m->name = "Default UI Material";
        m->MakeTransparent();
        m->cull = CullMode::Off;
        m->depthTest = false;
        m->SetMainColor(Color::White());
        return m;
    }();
    return material;
}

void Graphic::SetColor(Color color) {
    if (color == _color)
        return;
    _color = color;
    // The colour is written into the vertices, so the mesh has to be refilled, not the material.
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // Compares pointers: passing the same material after editing it in place marks nothing dirty.
    if (material == _material)
        return;
    _material = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::GetMaterialForRendering() const {
    return _material ? _material : DefaultGraphicMaterial();
}

Canvas* Graphic::GetCanvas() const {
    // The search starts at the graphic's own object, and disabled canvases are passed over.
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->GetParent()) {
        for (Canvas* canvas : node->GetGameObject().GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled())
                return canvas;
        }
    }
    return nullptr;
}

// Members not listed take their defaults: depth -1, no fade, no listeners and both dirty flags
// set, so the copy builds its own mesh.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), ICanvasElement(other), _color(other._color), _material(other._material),
      _raycastTarget(other._raycastTarget) {}

Graphic::~Graphic() = default;

CanvasRenderer& Graphic::GetCanvasRenderer() const {
    GameObject& object = GetGameObject();
    if (auto* renderer = object.GetComponent<CanvasRenderer>())
        return *renderer;
    // Adds the missing component even though the method is const, so callers can rely on a
    // reference.
    return object.AddComponent<CanvasRenderer>();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    _onDirtyLayout.Invoke();
}

void Graphic::SetVerticesDirty() {
    // An inactive graphic neither registers nor notifies listeners. Nothing is lost, because
    // OnEnabled marks everything dirty again.
    if (!IsActive())
        return;
    _verticesDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
    _onDirtyVertices.Invoke();
}

void Graphic::SetMaterialDirty() {
    if (!IsActive())
        return;
    _materialDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
    _onDirtyMaterial.Invoke();
}

void Graphic::Rebuild(CanvasUpdate step) {
    // A culled graphic returns with its dirty flags still set, so the work stays owed until a
    // rebuild finds it visible.
    if (step != CanvasUpdate::PreRender || GetCanvasRenderer().cull)
        return;
    if (_verticesDirty) {
        UpdateGeometry();
        _verticesDirty = false;
    }
    if (_materialDirty) {
        UpdateMaterial();
        _materialDirty = false;
    }
}

void Graphic::UpdateGeometry() {
    // Graphics whose values change rebuild every frame: one helper serves them all (rebuilds run
    // one at a time on the main thread), so its buffers are reused rather than made anew.
    static VertexHelper vh;
    // The helper still holds the previous graphic's mesh, which an OnPopulateMesh override that
    // only adds vertices would otherwise draw as well.
    vh.Clear();
    OnPopulateMesh(vh);
    const GameObject& object = GetGameObject();
    // Effects run in component order, each on the result of the one before, so reordering
    // components can change the look.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = &object.ComponentAt(i);
        auto* modifier = dynamic_cast<IMeshModifier*>(component);
        if (modifier != nullptr && component->IsActiveAndEnabled())
            modifier->ModifyMesh(vh);
    }
    GetCanvasRenderer().SetMesh(vh);
}

void Graphic::UpdateMaterial() {
    GetCanvasRenderer().SetMaterial(GetMaterialForRendering(), MainTexture());
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 color = Color32::FromColor(_color);
    vh.Clear();
    // Corners go around the rectangle from its minimum corner. One spanning (-50, -20) to (50, 20)
    // gives (-50, -20), (-50, 20), (50, 20) and (50, -20), and the two triangles share the
    // diagonal between vertices 0 and 2.
    vh.AddVert({r.XMin(), r.YMin(), 0}, color, {0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, color, {0, 1});
    vh.AddVert({r.XMax(), r.YMax(), 0}, color, {1, 1});
    vh.AddVert({r.XMax(), r.YMin(), 0}, color, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    return GetRectTransform().GetRect();
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive())
        return false;
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->GetParent()) {
        const GameObject& object = node->GetGameObject();
        for (Component* component : object.GetComponents<Component>()) {
            auto* filter = dynamic_cast<IRaycastFilter*>(component);
            if (filter != nullptr && component->IsActiveAndEnabled() &&
                !filter->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
        }
        // Filters above the graphic's own root canvas belong to another UI.
        const Canvas* canvas = object.GetComponent<Canvas>();
        // Checked after this object's filters, so those on the root canvas itself still count. A
        // nested canvas does not end the walk.
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            break;
    }
    return CanvasGroup::AllowsRaycasts(GetGameObject());
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    CanvasRenderer& renderer = GetCanvasRenderer();
    // Starts from the tint shown now, so a fade that replaces a running one continues without a
    // jump.
    const Color from = renderer.GetColor();
    if (!useAlpha)
        target.a = from.a;
    if (duration <= 0.0f) {
        renderer.SetColor(target);
        // The list may still hold this graphic; the next step removes it because it has no fade.
        _fade.reset();
        return;
    }
    _fade = Fade{from, target, duration, 0.0f, ignoreTimeScale};
    auto& fading = Fading();
    // One entry per graphic, or its fade would advance twice a frame.
    if (std::find(fading.begin(), fading.end(), Ref<Graphic>(this)) == fading.end())
        fading.emplace_back(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Takes the current red, green and blue as the target, so a colour fade still running is
    // replaced and stops where it is.
    Color target = GetCanvasRenderer().GetColor();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::StepCrossFades() {
    auto& fading = Fading();
    std::erase_if(fading, [](const Ref<Graphic>& ref) {
        Graphic* graphic = ref.Get();
        if (graphic == nullptr || !graphic->_fade)
            return true;
        Fade& fade = *graphic->_fade;
        fade.elapsed += fade.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // Capped at 1 so the last step lands on the target colour. Fading alpha from 1 to 0 over
        // 0.5 seconds, 0.1 elapsed gives t = 0.2 and alpha 0.8.
        const float t = std::min(1.0f, fade.elapsed / fade.duration);
        graphic->GetCanvasRenderer().SetColor(Color::Lerp(fade.from, fade.to, t));
        if (t < 1.0f)
            return false;
        graphic->_fade.reset();
        return true;
    });
}

void Graphic::OnEnabled() {
    GetCanvasRenderer();
    SetAllDirty();
}

void Graphic::OnDisabled() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    // Looks the renderer up directly, since GetCanvasRenderer would add one to an object being
    // switched off.
    if (auto* renderer = GetGameObject().GetComponent<CanvasRenderer>())
        renderer->Clear();
    // Set by hand because the dirty setters do nothing on an inactive graphic; the layout is
    // marked directly for the same reason.
    _verticesDirty = true;
    _materialDirty = true;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnObjectDestroyed() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}

} // namespace engine
