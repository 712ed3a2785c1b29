#pragma once

#include "engine/scene/ref.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/core/base/component_singleton_ac.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

class PlayerPlaneAction;

/// The manoeuvre commands of the battle HUD. The caller has checked that the plane may fly the
/// manoeuvre and has paid its energy; a command only asks the plane to start it and plays its
/// sound, which plays even when the plane refuses.
class FightOperateController : public ComponentSingletonAC<FightOperateController> {
public:
    static FightOperateController& Instance() { return *Inst(); }

    void Climbout(bool isHorizontalLeft);
    void BackRoll(bool isHorizontalLeft);
    void HoriRollLeft();
    void HoriRollRight();
    static void BrocastStartAerobaticMsg(AerobaticType type, bool isHorizontalLeft);
    void PlaySpecialMoveAudioClip(const std::string& clipId);
    /// Whether the tutorial, when one runs, has opened this manoeuvre.
    static bool IsAerobaticOpenInTutorial(AerobaticType type);
    void SetPlayer(engine::GameObject& player);

    PlayerPlaneAction* Player() const { return _playerPlaneAction.Get(); }

protected:
    void Construct() override;
    void Release() override {}

private:
    engine::Ref<PlayerPlaneAction> _playerPlaneAction;
    std::map<std::string, int> _playSpecialClip;
    bool _isGameOver = false;
};

} // namespace Zarn
