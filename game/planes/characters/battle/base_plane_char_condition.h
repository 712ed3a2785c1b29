#pragma once

#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zarn {
class PlayerPlaneAction;
}

namespace Zarn::PlaneChar {

/// When a running plane character may act: a test of the player's plane state, asked at every
/// character update. A condition may have a parent that must hold first. Conditions that hand
/// their character to other planes keep the planes that meet them and those that stopped.
class BasePlaneCharCondition {
public:
    explicit BasePlaneCharCondition(PlayerPlaneAction* player);
    virtual ~BasePlaneCharCondition() = default;

    virtual bool MeetTheConditions() = 0;
    virtual void ClearMeetConditionsPlayers() { MeetConditionsPlayers.clear(); }
    virtual void ClearOutMeetConditionsPlayers() { OutMeetConditionsPlayers.clear(); }

    void SetParentCondition(std::shared_ptr<BasePlaneCharCondition> parent) { ParentCondition = std::move(parent); }
    /// The parent first, when there is one, then this condition.
    bool MeetConditions();
    const std::vector<engine::Ref<PlayerPlaneAction>>& GetMeetConditionsPlayers() const {
        return MeetConditionsPlayers;
    }
    const std::vector<engine::Ref<PlayerPlaneAction>>& GetOutMeetConditionsPlayers() const {
        return OutMeetConditionsPlayers;
    }
    std::int32_t GetMeetCnt() const { return MeetCnt; }

protected:
    std::shared_ptr<BasePlaneCharCondition> ParentCondition;
    std::int32_t MeetCnt = 0;
    engine::Ref<PlayerPlaneAction> player;
    std::vector<engine::Ref<PlayerPlaneAction>> MeetConditionsPlayers;
    std::vector<engine::Ref<PlayerPlaneAction>> OutMeetConditionsPlayers;
};

} // namespace Zarn::PlaneChar
