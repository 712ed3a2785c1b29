/*
 * Ties arrows to units by hash code and updates them every frame. OnFrame first decides whether
 * arrows may show, then gives an arrow to each living unit without one, and last updates the tied
 * arrows. An arrow is either in the map, tied to a unit, or in the free queue, and moves between
 * the two as units come and go.
 */
#include "game/battle/hud/radar.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/arrow_behaviour.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/time/time_ex.h"
#include "game/data/assets/loader.h"

namespace Zarn {

void Radar::Construct() {
    for (int i = 0; i < PreInitSize; ++i) {
        if (ArrowBehaviour* arrow = MakeArrow()) {
            arrow->SetVisible(false);
            _availableArrows.emplace_back(arrow);
        }
    }
}

ArrowBehaviour* Radar::MakeArrow() {
    ArrowBehaviour* source = Loader::ArrowRadarLoader();
    // Callers must cope with null: Construct skips the arrow, and OnFrame ends its frame.
    if (source == nullptr) {
        engine::Log::Error("Radar: the template ArrowRadar has no ArrowBehaviour");
        return nullptr;
    }
    ArrowBehaviour* arrow = &engine::Object::Instantiate(*source, &GetTransform());
    // Counts every arrow made, free ones included, so it does not fall when an arrow is returned.
    ++_made;
    return arrow;
}

bool Radar::NeedDisplayArrows() {
    return BattlefieldUnitsMgr::Exist() && HudBattleState::PlayerAlive() && !HudBattleState::EnterAnimPlaying();
}

bool Radar::KeepsArrowsInView() {
    return Exist() && Inst()->_keepArrowsInView;
}

// Hides without untying: the arrows stay in the map and their updates resume once they may show
// again.
void Radar::HideAllArrow() {
    for (auto& [hashCode, arrow] : _arrows) {
        if (arrow)
            arrow->SetVisible(false);
    }
}

ArrowBehaviour* Radar::ArrowOf(int hashCode) const {
    const auto found = _arrows.find(hashCode);
    return found != _arrows.end() ? found->second.Get() : nullptr;
}

void Radar::OnFrame() {
    // Once the battle is over the arrows leave with the HUD, clear of the end texts.
    if (HudBattleState::IsGameOver()) {
        HideAllArrow();
        return;
    }
    if (TimeEx::IsPaused())
        return;
    if (!NeedDisplayArrows()) {
        HideAllArrow();
        return;
    }
    engine::Transform* source = HudBattleState::PlayerRoot();
    for (const engine::Ref<UnitManager>& unit : BattlefieldUnitsMgr::Inst()->GetOtherUnits()) {
        // The map check keeps it to one arrow per unit, as units already served are passed over.
        if (!unit || !unit->Action || !unit->Action->IsAlive() || _arrows.contains(unit->HashCode))
            continue;
        engine::Ref<ArrowBehaviour> arrow;
        // References to arrows that no longer exist are dropped until a live one turns up or the
        // queue is empty.
        while (!arrow && !_availableArrows.empty()) {
            arrow = _availableArrows.front();
            _availableArrows.pop_front();
        }
        if (!arrow)
            arrow = MakeArrow();
        if (!arrow)
            return;
        arrow->GetTransform().SetLocalPosition(_arrowLocalPosition);
        arrow->SetUpRadarArrow(*source, *unit);
        _arrows[unit->HashCode] = arrow;
    }
    for (auto it = _arrows.begin(); it != _arrows.end(); ++it) {
        if (it->second && it->second->OnUpdate())
            continue;
        if (it->second)
            _availableArrows.push_back(it->second);
        // Erasing invalidates the iterator, so the loop ends here. If the second of three arrows
        // is finished, the third gets its next update in the following frame.
        _arrows.erase(it);
        return;
    }
}

} // namespace Zarn
