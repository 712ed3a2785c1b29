#pragma once

#include "engine/base/delegate.h"
#include "engine/math/vector.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// The campaign map's flying rewards: the "x" and amount that rise from a collected resource
/// base, and the win animation over a building whose mission was just won. The map page's entry
/// waits until that animation has finished.
class ViewCollectionResAnimMgr : public ComponentSingleton<ViewCollectionResAnimMgr> {
public:
    static inline bool isMissionCompleteAnimFinished = true;

    static bool IsMissionCompleteAnimFinished() { return isMissionCompleteAnimFinished; }
    /// "x25" with the reward-form picture of the resource, from the position.
    void CollectAt(const std::string& resourceType, std::int32_t amount, engine::Vector3 worldPosition);
    void DisplayMissionCompleteAnim(const std::string& posId);
    /// With an icon, a reward tip; without, the win animation. The finish action runs at the end;
    /// when the win animation cannot be played it runs at once, so nobody waits for it.
    void Create(const std::string& text, const std::optional<std::string>& icon, engine::Vector3 worldPosition,
                engine::Delegate<void()> onFinish);

protected:
    void Construct() override {}
    void Release() override {}
};

} // namespace Zarn
