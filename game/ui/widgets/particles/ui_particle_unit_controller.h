#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/widgets/particles/ui_particle_unit.h"

#include <functional>
#include <vector>

namespace Zarn {

/// Plays and stops every UI particle unit below it as one effect, and can remove the effect's
/// object once all of them have finished.
class UIParticleUnitController : public engine::Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Takes every active unit on its object and below, and drives them from now on.
    void CollectParticleUnits();
    ControlState GetControlState() const { return controlState; }

    std::vector<engine::Ref<UIParticleUnit>> ParticleUnits;
    bool AutoPlay = true;
    bool AutoDestroyOnComplete = false;
    std::function<void()> onDestroyHandler;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    ControlState controlState = ControlState::Stop;
};

} // namespace Zarn
