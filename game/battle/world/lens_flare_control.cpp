/*
 * Keeps a registry of living flares, turns each one towards the camera late in the frame, and
 * paints the shared glow image in code. Creation adds a flare to the registry and the destructor
 * takes it out, so the list holds plain pointers and owns nothing. The switch for all flares walks
 * that list and toggles whole game objects.
 */
#include "game/battle/world/lens_flare_control.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/battle/camera/camera_manager.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

std::vector<LensFlareControl*>& Flares() {
    static std::vector<LensFlareControl*> flares;
    return flares;
}

constexpr int kGlowTexels = 64;

std::shared_ptr<engine::Texture2D> MakeGlow() {
    engine::Image image{kGlowTexels, kGlowTexels, std::vector<std::uint8_t>(kGlowTexels * kGlowTexels * 4, 255)};
    for (int y = 0; y < kGlowTexels; ++y) {
        for (int x = 0; x < kGlowTexels; ++x) {
            // Sampling at texel centres keeps the glow symmetric: u runs from -0.984375 at x = 0
            // to 0.984375 at x = 63.
            const float u = (x + 0.5f) / kGlowTexels * 2.0f - 1.0f, v = (y + 0.5f) / kGlowTexels * 2.0f - 1.0f;
            // The core ends at r = 1/3 and the halo at r = 1, so the corners stay empty. At r =
            // 0.5 only the halo is left, 0.125 * 0.7 = 0.0875, which is stored as alpha 22. Near
            // the middle the two add up to more than 1, hence the clamp before the byte
            // conversion.
            const float r = std::sqrt(u * u + v * v);
            // A bright core and a wide, soft halo.
            const float glow = std::clamp(std::pow(std::max(1.0f - r, 0.0f), 3.0f) * 0.7f +
                                              std::pow(std::max(1.0f - r * 3.0f, 0.0f), 2.0f),
                                          0.0f, 1.0f);
            image.rgba[(static_cast<std::size_t>(y) * kGlowTexels + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(glow * 255.0f));
        }
    }
    auto texture = engine::Texture2D::FromImage(image, false);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    return texture;
}

} // namespace

const std::shared_ptr<engine::Texture2D>& LensFlareControl::GlowTexture() {
    static const std::shared_ptr<engine::Texture2D> glow = MakeGlow();
    return glow;
}

const std::vector<LensFlareControl*>& LensFlareControl::All() {
    return Flares();
}

void LensFlareControl::SetAllEnabled(bool enabled) {
    for (LensFlareControl* flare : Flares())
        flare->GetGameObject().SetActive(enabled);
}

LensFlareControl::~LensFlareControl() {
    std::erase(Flares(), this);
}

void LensFlareControl::OnObjectCreated() {
    myTransform = &GetTransform();
    Flares().push_back(this);
}

void LensFlareControl::OnLateFrame() {
    if (!CameraManager::Exist())
        return;
    engine::Transform* self = myTransform.Get();
    const engine::Camera* camera = CameraManager::Inst()->CurrentCamera();
    if (self == nullptr || camera == nullptr)
        return;
    // The forward axis points along the line of sight, away from the camera. At zero distance
    // there is no direction, so the old rotation stays.
    const engine::Vector3 away = self->GetPosition() - camera->Position();
    if (away.SqrMagnitude() > 0.0f)
        self->SetRotation(engine::Quaternion::LookRotation(away));
}

} // namespace Zarn
