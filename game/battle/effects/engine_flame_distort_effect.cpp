/*
 * Bends the picture behind engine flames like hot air. Before the watched camera culls, a hook
 * renders the flame layers with a second camera into a small mask, and OnRenderImage later blits
 * the frame through a shader that shifts pixels where that mask is lit. The mask must therefore
 * exist before the image step; when it, the noise or the material is missing, the frame is copied
 * unchanged. The mask texture is borrowed for a frame at a time, while the mask camera is kept
 * until the component is destroyed.
 */
#include "game/battle/effects/engine_flame_distort_effect.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"
#include "game/data/assets/ab_manager.h"
#include "game/planes/appearance/appearance_control.h"

#include <string>

namespace Zarn {

namespace {

constexpr const char* kShaderName = "Hidden/EngineFlameDistort";
constexpr const char* kEffectBundle = "gameetc.ab";
constexpr const char* kNoiseName = "FlameDistortNoise";

// Two layers of noise drift across each other; their sum shifts the picture where the mask is lit,
// most at the mask's heart and not at all outside it.
constexpr std::string_view kDistortFragment = R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _NoiseTex;
uniform float _DistortTimeFactor;
uniform float _DistortStrength;
uniform float _Time;
out vec4 fragColor;
void main() {
    float mask = texture(_MaskTex, v_Uv).r;
    vec2 uv = v_Uv;
    if (mask > 0.002) {
        float t = _Time * _DistortTimeFactor;
        vec2 a = texture(_NoiseTex, v_Uv * vec2(5.0, 2.8) + vec2(0.31 * t, 1.7 * t)).rg;
        vec2 b = texture(_NoiseTex, v_Uv * vec2(9.0, 5.1) - vec2(1.1 * t, 0.4 * t)).rg;
        uv += ((a + b) - 1.0) * _DistortStrength * mask;
    }
    fragColor = vec4(texture(_MainTex, uv).rgb, 1.0);
}
)";

// The shader is shared by name, so its source is needed only when no shader of that name exists
// yet.
std::shared_ptr<engine::Shader> DistortShader() {
    return engine::Shader::FindOrCreate(kShaderName, std::string(engine::ShaderLibrary::BlitVertexSource()),
                                        std::string(kDistortFragment));
}

} // namespace

// This and the next three look their property id up once, on the first call, and reuse it
// afterwards.
int EngineFlameDistortEffect::NoiseTex() {
    static const int id = engine::ShaderValues::PropertyToID("_NoiseTex");
    return id;
}

int EngineFlameDistortEffect::TimeFactor() {
    static const int id = engine::ShaderValues::PropertyToID("_DistortTimeFactor");
    return id;
}

int EngineFlameDistortEffect::Strength() {
    static const int id = engine::ShaderValues::PropertyToID("_DistortStrength");
    return id;
}

int EngineFlameDistortEffect::MaskTex() {
    static const int id = engine::ShaderValues::PropertyToID("_MaskTex");
    return id;
}

EngineFlameDistortEffect::~EngineFlameDistortEffect() {
    // The hook's lambda holds a bare this, so it must not outlive the object; Unhook does nothing
    // when the hook is already gone.
    Unhook();
}

void EngineFlameDistortEffect::OnObjectCreated() {
    // Stays registered while the component is switched off and on, and is removed only in
    // OnObjectDestroyed.
    Messenger<bool>::AddListener("PlaneEngineFlameOpen", {this, &EngineFlameDistortEffect::OnFlameOpen});
    if (!shader)
        shader = DistortShader();
    FindNoise();
}

// The effect bundle may not be loaded when the component is created, so this is called again for
// each image until the noise is found; after that it returns at once.
void EngineFlameDistortEffect::FindNoise() {
    if (NoiseTexture || !ABManager::IsAssetbundleLoaded(kEffectBundle))
        return;
    NoiseTexture = ABManager::LoadAsset<engine::Texture>(kEffectBundle, kNoiseName);
    // The shader scales the coordinates up to nine times and lets them drift with time, so they
    // leave the 0 to 1 range and the noise has to tile.
    if (NoiseTexture)
        NoiseTexture->SetWrapMode(engine::TextureWrapMode::Repeat);
}

void EngineFlameDistortEffect::OnObjectDestroyed() {
    Messenger<bool>::RemoveListener("PlaneEngineFlameOpen", {this, &EngineFlameDistortEffect::OnFlameOpen});
    Unhook();
    ReleaseMask();
    // The mask camera lives on a separate object of its own, which would stay in the scene if it
    // were not destroyed here.
    if (engine::Camera* mask = _maskCam.Get())
        engine::Object::Destroy(&mask->GetGameObject());
}

void EngineFlameDistortEffect::OnEnabled() {
    PostEffectBase::OnEnabled();
    engine::Camera* camera = TargetCamera();
    // A hook number of 0 or more means hooked and -1 means not, so enabling twice does not add a
    // second hook.
    if (camera == nullptr || _preCullHook >= 0)
        return;
    _preCullHook = camera->AddPreCullHook([this](engine::Camera& seen) { OnPreCull(seen); });
    // Remembered so that Unhook removes the hook from the camera that received it, whatever
    // TargetCamera returns by then.
    _hookedCamera = camera;
}

void EngineFlameDistortEffect::OnDisabled() {
    PostEffectBase::OnDisabled();
    Unhook();
    ReleaseMask();
}

void EngineFlameDistortEffect::Unhook() {
    if (_preCullHook < 0)
        return;
    // The camera may have gone before this component; the stored number is cleared either way.
    if (engine::Camera* camera = _hookedCamera.Get())
        camera->RemoveHook(_preCullHook);
    _hookedCamera = nullptr;
    _preCullHook = -1;
}

void EngineFlameDistortEffect::ReleaseMask() {
    if (_maskCameraTargetTexture)
        engine::RenderTexture::ReleaseTemporary(std::move(_maskCameraTargetTexture));
    // Leaves the pointer surely null after the move, since OnRenderImage takes a set pointer as a
    // sign that a mask is ready.
    _maskCameraTargetTexture.reset();
}

void EngineFlameDistortEffect::OnPreCull(engine::Camera& camera) {
    // Last frame's mask goes back first, even when the effect is switched off, so OnRenderImage
    // never uses an outdated one.
    ReleaseMask();
    if (AppearanceControl::FlameDistortEffectDisable)
        return;
    if (!_maskCam) {
        engine::GameObject& holder = engine::GameObject::Create("FlameDistortCamera");
        engine::Camera& mask = holder.AddComponent<engine::Camera>();
        // Drawn on request only, never with the frame's cameras.
        mask.SetEnabled(false);
        _maskCam = &mask;
    }
    // Each step of downSample halves both sides: 1920 x 1080 with 2 gives 480 x 270. The lower
    // limit of 1 keeps a tiny view from shifting down to size 0. One channel is enough, as the
    // shader reads only red.
    _maskCameraTargetTexture = engine::RenderTexture::GetTemporary(std::max(1, camera.PixelWidth() >> downSample),
                                                                   std::max(1, camera.PixelHeight() >> downSample), 0,
                                                                   engine::TextureFormat::R8);
    // Runs before the target is set, so nothing copied from the watched camera can replace the
    // mask texture.
    SyncCameraParameter(camera);
    engine::Camera& mask = *_maskCam;
    mask.targetTexture = _maskCameraTargetTexture;
    mask.Render();
    // Drops the camera's hold on the borrowed texture, which is returned to the pool later.
    mask.targetTexture.reset();
}

void EngineFlameDistortEffect::SyncCameraParameter(engine::Camera& camera) {
    engine::Camera& mask = *_maskCam;
    // Copied every frame so that the mask lines up with the picture; the settings that must differ
    // are overridden after the copy and would be lost if set before it.
    mask.CopyFrom(camera);
    mask.cullingMask = static_cast<std::uint32_t>(LayerMask);
    mask.allowHDR = false;
    mask.allowMSAA = false;
    mask.depth = -999.0f;
    // Black means no distortion, so everything outside the drawn flame layers leaves the picture
    // alone.
    mask.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    mask.clearFlags = engine::CameraClearFlags::SolidColor;
    mask.useOcclusionCulling = false;
}

void EngineFlameDistortEffect::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                             const std::shared_ptr<engine::RenderTexture>& destination) {
    engine::Material* material = Material();
    FindNoise();
    if (AppearanceControl::FlameDistortEffectDisable || material == nullptr || !_maskCameraTargetTexture ||
        !NoiseTexture) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    static const int timeId = engine::ShaderValues::PropertyToID("_Time");
    material->SetTexture(NoiseTex(), NoiseTexture);
    material->SetFloat(TimeFactor(), DistortTimeFactor);
    // The shader adds two noise samples and subtracts 1, so with noise from 0 to 1 the shift lies
    // between minus and plus strength times mask. Strength 0.02 at mask 0.5 moves a pixel by at
    // most 0.01 of the picture's size on each axis.
    material->SetFloat(Strength(), DistortStrength);
    material->SetTexture(MaskTex(), _maskCameraTargetTexture);
    material->SetFloat(timeId, static_cast<float>(engine::Time::GameTime()));
    engine::Graphics::Blit(source, destination, material);
    // The material outlives the frame and should not keep pointing at a mask that is about to be
    // released.
    material->SetTexture(MaskTex(), nullptr);
}

void EngineFlameDistortEffect::UpdateMaskCam() {
    if (engine::Camera* mask = _maskCam.Get()) {
        mask->cullingMask = static_cast<std::uint32_t>(LayerMask);
        mask->farClipPlane = FarClipPlane;
    }
}

// Unlike the mask of OnPreCull, this texture does not come from the temporary pool; the given
// camera and the caller share it, and it lives as long as either holds it.
std::shared_ptr<engine::RenderTexture> EngineFlameDistortEffect::CreateMaskTex(engine::Camera& camera) {
    auto texture = std::make_shared<engine::RenderTexture>(std::max(1, camera.PixelWidth() >> downSample),
                                                           std::max(1, camera.PixelHeight() >> downSample), 0,
                                                           engine::TextureFormat::R8);
    camera.targetTexture = texture;
    return texture;
}

} // namespace Zarn
