#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <deque>
#include <map>

namespace Zarn {

class TargetRect;

/// Hands out the target frames: every living unit other than the player's has one, taken from a
/// queue of free frames (five made in advance, more when needed, none destroyed in battle), and
/// each frame's placement runs after every unit has moved. A frame whose unit is gone goes back
/// to the queue, one a frame. Once the battle is over every frame parks out of view.
class TargetRectMgr : public ComponentSingleton<TargetRectMgr> {
public:
    static constexpr int PreInitSize = 5;
    static constexpr engine::Vector3 kParkedLocalPosition{0.0f, 100000.0f, 0.0f};

    /// The frame of the unit with that hash code, or null.
    TargetRect* GetTargetRect(int actorNumber) const;
    int RectCount() const { return _made; }
    int FreeCount() const { return static_cast<int>(_availableTargetRects.size()); }

protected:
    void Construct() override;
    void Release() override {}
    void OnLateFrame() override;

private:
    TargetRect* MakeRect();

    std::deque<engine::Ref<TargetRect>> _availableTargetRects;
    std::map<int, engine::Ref<TargetRect>> _targetRects;
    int _made = 0;
};

} // namespace Zarn
