#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace Zarn {

/// One streak of the speed lines: it starts at a random point around the view's centre, well
/// ahead of the camera, fades in while it shoots outwards along its own x axis, and starts again
/// at a new point after each move while it is active; once inactive it finishes its move and
/// switches itself off. It draws with a sprite, or with a short camera-facing line when the
/// template gives it one.
class SpeedLine : public engine::Component {
public:
    void BeginMove(float time);
    void SetColor(engine::Color colour);

    engine::Ref<engine::SpriteRenderer> spriteRender;
    engine::Ref<engine::LineRenderer> lineRender;
    engine::Ref<engine::Transform> myTransform;
    float speed = 100.0f;
    float moveTime = 0.0f;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float gene = 1.0f;
    int width = 20;
    float beginPosXMin = 20.0f;
    float beginPosxMax = 45.0f;
    float beginPosZMin = 200.0f;
    float beginPosZMax = 230.0f;
    int colorGene = 1;
    float alphaRadio = 0.8f;
    float currentMoveTime = 0.0f;
    bool isActive = false;
    engine::Ref<engine::Transform> targetTrans;
    /// Its resting angles: those it was made with, unless the template names them.
    engine::Vector3 localEulerAngles;

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
};

} // namespace Zarn
