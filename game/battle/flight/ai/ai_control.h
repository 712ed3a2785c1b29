#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <cstdint>
#include <memory>

namespace Zarn {

class AIEntity;
class AIPlaneHierarchyKeeper;

/// Flies a computer plane: on the client that runs the battle's pilots, each frame it runs the
/// pilot's state machine and moves the plane forward along its nose at its current speed. It
/// owns the pilot, made anew on every `Init`.
class AIControl : public engine::Component {
public:
    engine::Ref<AIPlaneHierarchyKeeper> Keeper;
    std::unique_ptr<AIEntity> Entity;

    AIControl();
    ~AIControl() override;

    /// A new pilot for the keeper's plane, with its global states entered.
    void Init();
    void AddGlobalState();
    /// The pilot's tables by AI id, then its first manoeuvre.
    void SetIntelligent(std::int32_t grade, bool isRobot);
    /// A missile was launched at this plane; the pilot may break away.
    void SetBeFiring();
    void SetDfmTarget(engine::Transform* target);
    void SetAgility(float rate);
    void SetLockRange(float distance);
    void initStateData();

    /// Whether this client flies the battle's computer pilots.
    static bool RunsPilots();

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
};

} // namespace Zarn
