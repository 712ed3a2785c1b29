#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

class AAMissileAction;

/// Runs an AA missile site each frame once the entry animation is over: a terrain check every
/// three seconds, then aim and launch at its target, or look for one.
class AAMissileControl : public engine::Component {
public:
    static constexpr float kCheckSeconds = 3.0f;

    engine::Ref<AAMissileAction> Action;

protected:
    void OnFrame() override;

private:
    float _lastCheckTime = 0.0f;
};

} // namespace Zarn
