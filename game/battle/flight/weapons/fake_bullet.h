#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <string>

namespace Zarn {

/// A tracer round of an AA gun: it only shows where the gun fires, flying from the muzzle to its
/// target point and back into its pool. It never hits anything.
class FakeBullet : public engine::Component {
public:
    /// Fires one tracer from `initPos` toward `targetPos` unless the cap of tracers in flight is
    /// reached. `weaponName` is accepted for the shooters' sake and not used.
    static void Spawn(const std::string& weaponName, engine::Vector3 initPos, engine::Vector3 targetPos);

    void Init(engine::Vector3 initPos, engine::Vector3 targetPos);

protected:
    void OnFrame() override;

private:
    float _speed = 0.0f;
    float _sqrDis = 0.0f;
    engine::Vector3 _initPos;
};

} // namespace Zarn
