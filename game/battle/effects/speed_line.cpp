#include "game/battle/effects/speed_line.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace Zarn {

namespace {

// How far from the centre, in units, the start points spread at `gene` 1.
constexpr float kSpread = 45.0f;

} // namespace

void SpeedLine::OnObjectCreated() {
    myTransform = GetTransform();
    targetTrans = GetTransform().GetParent();
    spriteRender = GetComponent<engine::SpriteRenderer>();
    lineRender = GetComponent<engine::LineRenderer>();
    // A template that cannot turn the object itself names the resting angles instead: turned 90
    // degrees about y, the line's own x axis, along which it flies, points back at the camera.
    if (localEulerAngles == engine::Vector3::Zero())
        localEulerAngles = GetTransform().GetLocalEulerAngles();
    GetTransform().SetLocalEulerAngles(localEulerAngles);
}

void SpeedLine::BeginMove(float time) {
    engine::Random& random = engine::Random::Shared();
    color.a = 0.0f;
    const engine::Vector3 v = random.OnUnitSphere();
    float x = gene * v.x * kSpread;
    const float y = gene * v.y * kSpread;
    if (std::fabs(x) < static_cast<float>(width) && std::fabs(y) < static_cast<float>(width)) {
        x = random.Range(beginPosXMin, beginPosxMax);
        if (random.Value() > 0.5f)
            x = -x;
    }
    const float z = random.Range(beginPosZMin, beginPosZMax);
    GetTransform().SetLocalPosition({x, y, z});
    moveTime = time;
    currentMoveTime = 0.0f;
    SetColor({color.r, color.g, color.b, 0.0f});
}

void SpeedLine::SetColor(engine::Color colour) {
    if (spriteRender)
        spriteRender->color = colour;
    if (lineRender) {
        lineRender->startColor = colour;
        lineRender->endColor = {colour.r, colour.g, colour.b, 0.0f};
    }
}

void SpeedLine::OnFrame() {
    engine::Transform& self = GetTransform();
    const engine::Vector3 p = self.GetLocalPosition();
    // The streak points away from the centre of the view.
    const float angle = p.x == 0.0f ? 0.0f : engine::Vector3::Angle({p.x, 0.0f, 0.0f}, {p.x, p.y, 0.0f});
    self.SetLocalEulerAngles({angle, localEulerAngles.y, localEulerAngles.z});
    const float dt = engine::Time::DeltaTime();
    if (currentMoveTime < moveTime) {
        const float a = engine::Mathf::Clamp(color.a + dt * static_cast<float>(colorGene), 0.0f, 1.0f);
        color.a = a * alphaRadio;
        SetColor(color);
        currentMoveTime += dt;
        self.Translate({speed * dt, 0.0f, 0.0f});
    } else if (isActive) {
        BeginMove(moveTime);
    } else {
        GetGameObject().SetActive(false);
    }
}

} // namespace Zarn
