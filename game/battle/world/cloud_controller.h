#pragma once

#include "engine/math/vector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

class CloudManager;

/// One cloud sprite: it always faces the camera and fades with the squared distance to it,
/// invisible at the camera, full (at most 90 % opaque) from 500 to 2000 units away, gone beyond
/// 3000, so a plane flies through clouds instead of into flat cards.
class CloudController : public engine::Component {
public:
    static constexpr float MaxAlpha = 0.9f;
    static constexpr float ShowDis = 9000000.0f;
    static constexpr float StandDis = 4000000.0f;
    static constexpr float UnShowDis = 250000.0f;

    engine::Ref<engine::SpriteRenderer> CloudSprite;
    engine::Ref<CloudManager> Manager;

    /// The cloud's opacity before `MaxAlpha`, for a squared distance to the camera.
    static float AlphaAt(float squaredDistance);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FindParts();

    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> _camTrans;
    float _distance = 0.0f;
    float _alpha = 0.0f;
    engine::Vector3 _position;
};

} // namespace Zarn
