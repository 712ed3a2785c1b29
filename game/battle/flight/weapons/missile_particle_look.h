#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Zarn {

enum class MissileParticlePart : std::uint8_t { Exhaust, Smoke };

/// The look of a missile's particles, as its templates name it: the exhaust flame on the
/// missile's tail or the smoke trail it leaves. The particle system on the same object is set up
/// when the object first comes to life, so every copy a pool makes gets it.
class MissileParticleLook : public engine::Component {
public:
    MissileParticlePart part = MissileParticlePart::Exhaust;

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
