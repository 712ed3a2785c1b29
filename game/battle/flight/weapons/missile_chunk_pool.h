#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <vector>

namespace Zarn {

class MissileChunk;

/// The battle's idle missile smoke trails, parked far from the fight, copied from the smoke trail
/// template of the battle bundle ("MissileChunk"); eight made in advance, and more without limit
/// when a launch finds none idle. Without the template no trail is made.
class MissileChunkPool : public ComponentSingletonAC<MissileChunkPool> {
public:
    static constexpr int kPrepared = 8;
    static constexpr engine::Vector3 kParking{0.0f, 0.0f, 5000.0f};

    static MissileChunk* CreatePooled(engine::Vector3 position, engine::Quaternion rotation);
    static void DestroyPooled(MissileChunk& chunk);

    int IdleCount() const { return static_cast<int>(_pool.size()); }

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    std::vector<engine::Ref<MissileChunk>> _pool;
    engine::Ref<MissileChunk> _template;

    MissileChunk* Template();

    MissileChunk& Make();
};

} // namespace Zarn
