#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

class AAGunAction;

/// Runs an AA gun each frame once the battle's entry animation is over: a terrain check every
/// three seconds, then aim and fire at its target or look for one, then the tracers.
class AAGunControl : public engine::Component {
public:
    static constexpr float kCheckSeconds = 3.0f;

    engine::Ref<AAGunAction> Action;

protected:
    void OnFrame() override;

private:
    float _lastCheckTime = 0.0f;
};

} // namespace Zarn
