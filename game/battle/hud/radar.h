#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <deque>
#include <map>

namespace Zarn {

class ArrowBehaviour;

/// The HUD's radar: one arrow around its centre for every other living unit outside the view.
/// Arrows come from a queue of free ones (five made in advance, more when needed, none destroyed
/// in battle); an arrow whose unit is gone goes back to the queue, one a frame. While the player
/// is dead or not yet flying, and once the battle is over, all arrows hide; a paused game freezes
/// them. A lesson that teaches the radar keeps the arrows up while their units are in view, so
/// that the arrow the guide talks about stays on screen as long as she talks about it.
class Radar : public ComponentSingleton<Radar> {
public:
    static constexpr int PreInitSize = 5;
    static constexpr engine::Vector3 _arrowLocalPosition{0.0f, -50.0f, 0.0f};

    static bool NeedDisplayArrows();
    void HideAllArrow();
    ArrowBehaviour* ArrowOf(int hashCode) const;
    int ArrowCount() const { return _made; }
    void KeepArrowsInView(bool keep) { _keepArrowsInView = keep; }
    bool ArrowsKeptInView() const { return _keepArrowsInView; }
    /// Whether the radar of this battle keeps its arrows up for units in view.
    static bool KeepsArrowsInView();

protected:
    void Construct() override;
    void Release() override {}
    void OnFrame() override;

private:
    ArrowBehaviour* MakeArrow();

    std::map<int, engine::Ref<ArrowBehaviour>> _arrows;
    std::deque<engine::Ref<ArrowBehaviour>> _availableArrows;
    int _made = 0;
    bool _keepArrowsInView = false;
};

} // namespace Zarn
