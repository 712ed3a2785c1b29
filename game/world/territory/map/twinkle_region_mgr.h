#pragma once

#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace Zarn {

/// The double flash over regions after a won battle: each region's shape, laid over the map in
/// white, flashes to 0.8 twice within a second and ends clear. Flash objects are pooled by their
/// place in the list of each call.
class TwinkleRegionMgr : public ComponentSingleton<TwinkleRegionMgr> {
public:
    static constexpr float kDuration = 1.0f;
    static constexpr float kPeak = 0.8f;

    std::vector<engine::MeshRenderer*> twinkleRegionRenderers;

    /// Flashes the regions; those without a region object are skipped.
    void PlayTwinkle(const std::vector<std::int32_t>& regions);
    void TestPlay(std::int32_t regionId) { PlayTwinkle({regionId}); }
    /// The flash's time curve: 1 at 0, 0.5 and 1 s, 0 at 0.25 and 0.75 s, flat at each key.
    static float Ease(float t);
    /// The flash's alpha at a time of its second.
    static float AlphaAt(float t) { return kPeak - kPeak * Ease(t); }

protected:
    void Construct() override {}
    void Release() override {}
    void OnFrame() override;

private:
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::size_t _playing = 0;
    float _time = kDuration;
};

} // namespace Zarn
