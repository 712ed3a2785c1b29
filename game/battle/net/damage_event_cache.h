#pragma once

#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zarn {

struct DamageData;

/// Damage that must reach the room even over a lossy link (a crash into the ground): the last
/// report per damaged unit is sent again about a second after it was first sent, then every half
/// second, until the room acknowledges it. Offline there is nothing to wait for: the local bridge
/// applied the report when it was sent.
class DamageEventCache : public ComponentSingletonAC<DamageEventCache> {
public:
    static constexpr float kFirstResendDelay = 1.0f;
    static constexpr float kResendInterval = 0.5f;

    void Cache(const DamageData& data);
    /// The room acknowledged the unit's damage.
    void Remove(std::uint8_t hashCode) { _cachedParameters.erase(hashCode); }
    bool Contains(std::uint8_t hashCode) const { return _cachedParameters.contains(hashCode); }
    std::size_t Count() const { return _cachedParameters.size(); }

protected:
    void Construct() override {}
    void Release() override {}
    void OnFrame() override;

private:
    std::map<std::uint8_t, std::shared_ptr<DamageData>> _cachedParameters;
    float _updateInterVal = kResendInterval;
    float _lastUpdateTime = 0.0f;
};

} // namespace Zarn
