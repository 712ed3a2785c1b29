#pragma once

#include "engine/math/vector.h"
#include "game/battle/net/serialize_center.h"
#include "game/core/base/component_singleton.h"

namespace Zarn {

/// The serialize centre of the plane states, on event 24. It runs only while an online battle
/// is running, and refuses states that lie at the origin or outside the world's bounds.
class PlaneSerializeCenter : public ComponentSingleton<PlaneSerializeCenter>, public SerializeCenter<SyncState> {
public:
    /// The largest absolute x, y and z of an acceptable position.
    static inline const engine::Vector3 MaxPositionValue{50000.0f, 10000.0f, 50000.0f};

    std::uint8_t EventCode() const override;
    bool IsValid(const SyncState& state) const override;

    /// One line per registered model, for a battle's diagnostics.
    void DebugSerializeModels();

    void OnFrame() override;

protected:
    void Construct() override;
    void Release() override;
};

} // namespace Zarn
