/*
 * Draws the outline of highlighted objects as a finishing step of the camera on the same object.
 * Each frame Refresh decides whether Compose should be hooked into that camera. Once hooked,
 * Compose queues the highlighted and occluding meshes for a private mask camera, renders them into
 * a temporary texture, and blits the picture through a shader that finds the mask's edges. The
 * hook id, the mask camera and the three materials are kept between frames, while the mask texture
 * is borrowed for one pass only.
 */
#include "engine/render/highlight_effect.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/highlightable_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/render/shader_values.h"
#include "engine/scene/game_object.h"

#include <string>

namespace engine {

namespace {

constexpr std::string_view kFillFragment = R"(
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    fragColor = _Color;
}
)";

// A pixel outside the mask near one inside takes that one's colour; the nearest wins.
constexpr std::string_view kOutlineFragment = R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _MaskTexel;
out vec4 fragColor;
void main() {
    vec4 seen = texture(_MainTex, v_Uv);
    if (texture(_MaskTex, v_Uv).a > 0.5) {
        fragColor = vec4(seen.rgb, 1.0);
        return;
    }
    int reach = int(_MaskTexel.z);
    vec4 edge = vec4(0.0);
    float nearest = 1e9;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            vec4 m = texture(_MaskTex, v_Uv + vec2(float(x), float(y)) * _MaskTexel.xy);
            float d = float(x * x + y * y);
            if (m.a > 0.5 && d < nearest && d <= float(reach * reach)) {
                nearest = d;
                edge = m;
            }
        }
    }
    fragColor = vec4(mix(seen.rgb, edge.rgb, edge.a), 1.0);
}
)";

// The fill shader is created on the first call and shared by each material made here; only the
// name and the colour differ.
std::shared_ptr<Material> MaskMaterial(const char* name, Color colour) {
    static const std::shared_ptr<Shader> fill = Shader::Create(
        "Hidden/HighlightMask", std::string(ShaderLibrary::ObjectVertexSource()), std::string(kFillFragment));
    auto material = std::make_shared<Material>(fill);
    material->name = name;
    material->SetMainColor(colour);
    // Drawn from both sides: a part's back faces still hide what lies behind it.
    material->cull = CullMode::Off;
    return material;
}

} // namespace

// Compares what is wanted now with whether a hook is held, so calling it repeatedly in the same
// state changes nothing.
void HighlightEffect::Refresh() {
    const bool wanted = IsEnabled() && HighlightableObject::AnyHighlighted();
    auto* camera = GetGameObject().GetComponent<Camera>();
    if (!wanted || camera == nullptr) {
        Unhook();
        return;
    }
    // A second hook would run Compose twice on the picture and overwrite the id needed to remove
    // the first.
    if (_hook >= 0)
        return;
    // The hook captures this component by its raw pointer, which is why both disabling and
    // destruction go through Unhook.
    _hook = camera->AddRenderImageHook(
        [this](Camera& seen, const std::shared_ptr<RenderTexture>& source,
               const std::shared_ptr<RenderTexture>& destination) { Compose(seen, source, destination); });
}

void HighlightEffect::OnDisabled() {
    Unhook();
}

// The mask camera lives on a game object of its own, so it does not go away with this one and has
// to be destroyed here.
void HighlightEffect::OnObjectDestroyed() {
    Unhook();
    if (Camera* mask = _maskCamera.Get())
        Object::Destroy(&mask->GetGameObject());
}

// An id below zero means no hook is held. If the camera component is already gone, only the id is
// forgotten.
void HighlightEffect::Unhook() {
    if (_hook < 0)
        return;
    if (auto* camera = GetGameObject().GetComponent<Camera>())
        camera->RemoveHook(_hook);
    _hook = -1;
}

// Creates the camera on first use, and again should the reference have come back null because its
// object was destroyed.
Camera& HighlightEffect::MaskCamera() {
    if (Camera* kept = _maskCamera.Get())
        return *kept;
    GameObject& holder = GameObject::Create("HighlightMask");
    Camera& mask = holder.AddComponent<Camera>();
    // Drawn on request only, never with the frame's cameras.
    mask.SetEnabled(false);
    _maskCamera = &mask;
    return mask;
}

void HighlightEffect::Compose(Camera& camera, const std::shared_ptr<RenderTexture>& source,
                              const std::shared_ptr<RenderTexture>& destination) {
    // The fill material stands for all three: they are built together on the first pass and kept.
    if (!_fill) {
        _fill = MaskMaterial("HighlightFill", {1.0f, 1.0f, 1.0f, 1.0f});
        // Occluders write zero alpha, which the outline shader's test for more than 0.5 counts as
        // outside the mask.
        _clear = MaskMaterial("HighlightOccluder", {0.0f, 0.0f, 0.0f, 0.0f});
        _outline = std::make_shared<Material>(Shader::Create(
            "Hidden/HighlightOutline", std::string(ShaderLibrary::BlitVertexSource()), std::string(kOutlineFragment)));
    }
    const int width = source->Width();
    const int height = source->Height();
    // The mask has the size of the source, so one mask texel matches one pixel of the picture.
    std::shared_ptr<RenderTexture> maskTexture = RenderTexture::GetTemporary(width, height, 24);
    Camera& mask = MaskCamera();
    // Takes over the view of the camera being finished; the settings that differ for the mask are
    // set afterwards so that the copy does not replace them.
    mask.CopyFrom(camera);
    mask.targetTexture = maskTexture;
    mask.rect = {};
    mask.clearFlags = CameraClearFlags::SolidColor;
    mask.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    // Bit 31 alone is set (0x80000000), which keeps the scene's own renderers on other layers out
    // of the mask.
    mask.cullingMask = 1u << kMaskLayer;

    for (HighlightableObject* object : HighlightableObject::All()) {
        const auto mode = object->GetMode();
        // Objects on a layer this camera does not draw are left out. With a culling mask of binary
        // 101, for example, layers 0 and 2 take part and layer 1 is skipped.
        if (mode == HighlightableObject::Mode::None ||
            (camera.cullingMask & (1u << object->GetGameObject().GetLayer())) == 0)
            continue;
        MaterialPropertyBlock block;
        // Gives each object its own outline colour while all of them share one fill material.
        block.SetColor("_Color", object->OutlineColor());
        for (MeshRenderer* renderer : object->GetGameObject().GetComponents<MeshRenderer>()) {
            if (!renderer->IsEnabled() || !renderer->mesh)
                continue;
            const Matrix4x4 matrix = renderer->GetTransform().LocalToWorldMatrix();
            for (int subMesh = 0; subMesh < renderer->mesh->SubMeshCount(); ++subMesh) {
                if (mode == HighlightableObject::Mode::Highlighted)
                    Graphics::DrawMesh(renderer->mesh, matrix, _fill, kMaskLayer, &mask, subMesh, &block);
                else
                    Graphics::DrawMesh(renderer->mesh, matrix, _clear, kMaskLayer, &mask, subMesh);
            }
        }
    }
    // Must come after the loop, whose draws are addressed to this camera, and before the blit that
    // reads the mask.
    mask.Render();
    // The texture is only borrowed, so neither the camera nor, further down, the outline material
    // may keep hold of it after its release.
    mask.targetTexture.reset();

    _outline->SetTexture("_MaskTex", maskTexture);
    // Holds the size of one texel in x and y and the search reach in z. With a reach of 3 the
    // shader samples a 7 by 7 square but accepts squared distances up to 9: offset (2, 2) gives 8
    // and counts, (3, 1) gives 10 and does not.
    _outline->SetVector("_MaskTexel", {1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height),
                                       static_cast<float>(outlinePixels), 0.0f});
    Graphics::Blit(source, destination, _outline.get());
    _outline->SetTexture("_MaskTex", nullptr);
    RenderTexture::ReleaseTemporary(std::move(maskTexture));
}

} // namespace engine
