#pragma once

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "game/battle/effects/post_effect_base.h"
#include "game/core/scene/project_layers.h"

#include <memory>

namespace Zarn {

/// The heat haze behind the engine flames, on the camera that shows them. Before the camera
/// culls, a mask camera draws the flame layer alone (the haze meshes behind the nozzles) into a
/// small one-channel texture; the finished picture is then shifted by a moving noise wherever
/// that mask is lit. The flames switch it through "PlaneEngineFlameOpen"; with
/// `AppearanceControl::FlameDistortEffectDisable` set, or with no material, the picture goes
/// through untouched.
class EngineFlameDistortEffect : public PostEffectBase {
public:
    ~EngineFlameDistortEffect() override;

    /// The shader's property ids: the noise, the drift's speed, the strength and the mask.
    static int NoiseTex();
    static int TimeFactor();
    static int Strength();
    static int MaskTex();

    float DistortTimeFactor = 0.15f;
    float DistortStrength = 0.01f;
    float FarClipPlane = 10.0f;
    /// The noise the picture is shifted by; the effect bundle's "FlameDistortNoise" when unset.
    std::shared_ptr<engine::Texture> NoiseTexture;
    /// The layers drawn into the mask.
    int LayerMask = 1 << ProjectLayers::kFlame;
    /// The mask is the camera's pixel size shifted right by this many bits.
    int downSample = 1;

    /// Gives the mask camera, once it exists, the mask's layers and `FarClipPlane`.
    void UpdateMaskCam();
    /// A render texture of the camera's scaled size, one 8-bit channel and no depth, made the
    /// camera's target.
    std::shared_ptr<engine::RenderTexture> CreateMaskTex(engine::Camera& camera);
    /// The mask drawn this frame; null before the first or with the effect stood down.
    const std::shared_ptr<engine::RenderTexture>& MaskTexture() const { return _maskCameraTargetTexture; }
    engine::Camera* MaskCamera() { return _maskCam.Get(); }

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;

private:
    void OnFlameOpen(bool open) { SetEnabled(open); }
    void OnPreCull(engine::Camera& camera);
    void FindNoise();
    void SyncCameraParameter(engine::Camera& camera);
    void ReleaseMask();
    void Unhook();

    engine::Ref<engine::Camera> _maskCam;
    engine::Ref<engine::Camera> _hookedCamera;
    std::shared_ptr<engine::RenderTexture> _maskCameraTargetTexture;
    int _preCullHook = -1;
};

} // namespace Zarn
