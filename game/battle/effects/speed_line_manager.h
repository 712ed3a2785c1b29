#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <string_view>
#include <vector>

namespace engine {
class Transform;
class Value;
} // namespace engine

namespace Zarn {

class SpeedLine;

/// The streaks of light that fly outwards across the view while the player boosts. The lines are
/// the manager's children; their look comes from the configuration "speedlineparam", read once
/// when the manager is made. The lines are started one after another so that they never pulse
/// together, and a stop lets each finish the move it is in.
class SpeedLineManager : public engine::Component {
public:
    static constexpr std::string_view kConfigName = "speedlineparam";

    /// Places the template "SpeedLines" on the player's main camera; none without the template.
    static SpeedLineManager* Equip(engine::Transform& camera);

    void BeginSpeedLine();
    void StopSpeedLine();
    /// Applies a parsed "speedlineparam"; a key whose value does not read stops the reading there.
    void ApplyParams(const engine::Value& params);

    std::vector<engine::Ref<SpeedLine>> lines;
    float moveTime = 0.3f;
    bool isActive = false;
    engine::Color lineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float num = 1.0f;
    float gene = 1.0f;
    int width = 20;
    float beginPosXMin = 20.0f;
    float beginPosxMax = 45.0f;
    float beginPosZMin = 200.0f;
    float beginPosZMax = 230.0f;
    /// How fast a line fades in; at the default of 1 a line is still almost clear when its move
    /// ends, so the configuration raises it.
    int colorGene = 1;
    int speed = 500;
    float alphaRadioMax = 0.8f;
    float alphaRadioMin = 0.6f;

protected:
    void OnObjectCreated() override;

private:
    engine::Routine Begin();

    engine::RoutineHandle _begin;
};

} // namespace Zarn
