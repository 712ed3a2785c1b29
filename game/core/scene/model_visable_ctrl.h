#pragma once

#include "engine/scene/component.h"
#include <cstdint>
#include <vector>

namespace Zarn {

enum class GameMode : std::int32_t;

/// Shows a model only in some kinds of battle (or, inverted, in all others). It decides once, when
/// it comes to life, from the current room's game mode (read by the battle, in
/// game/battle/net/model_visable_ctrl_room.cpp).
class ModelVisableCtrl : public engine::Component {
public:
    std::vector<GameMode> displayInGameModes;
    bool invert = false;

    /// Whether the object shows in a battle of this mode.
    bool ShowsIn(GameMode mode) const;

protected:
    void OnObjectCreated() override;
};

/// Editor display of an object's axes; nothing in the game.
class DrawAxis : public engine::Component {};

/// Editor display of an object's position and name label; nothing in the game.
class DrawPos : public engine::Component {
public:
    float nameLabelDis = 120.0f;
};

} // namespace Zarn
