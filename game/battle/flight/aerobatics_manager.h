#pragma once

#include <memory>

#include "engine/scene/ref.h"

namespace Zarn {

class BaseAerobatics;
class ExecuteOrder;
class PlayerControl5;

/// Prepares and steps the player's current manoeuvre, one instance of each kind made with the
/// manager. A new manoeuvre that interrupts the last step of the previous one resets that one
/// first, without restoring its camera.
class AerobaticsManager {
public:
    AerobaticsManager();
    ~AerobaticsManager();

    void Init(ExecuteOrder& executeOrder);
    void Prepare();
    void Update();

    bool IsHorizontalLeft = false;

private:
    engine::Ref<PlayerControl5> playerControl;
    std::unique_ptr<BaseAerobatics> horizRoll;
    std::unique_ptr<BaseAerobatics> flipFlop;
    std::unique_ptr<BaseAerobatics> climbout;

    BaseAerobatics* Current() const;
};

} // namespace Zarn
