#include "game/battle/hud/target_rect_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/target_rect.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/assets/loader.h"

namespace Zarn {

void TargetRectMgr::Construct() {
    for (int i = 0; i < PreInitSize; ++i) {
        if (TargetRect* rect = MakeRect())
            _availableTargetRects.emplace_back(rect);
    }
}

TargetRect* TargetRectMgr::MakeRect() {
    TargetRect* source = Loader::TargetRectLoader();
    if (source == nullptr) {
        engine::Log::Error("TargetRectMgr: the template TargetRect has no TargetRect");
        return nullptr;
    }
    TargetRect* rect = &engine::Object::Instantiate(*source, &GetTransform());
    rect->GetTransform().SetLocalPosition(kParkedLocalPosition);
    ++_made;
    return rect;
}

TargetRect* TargetRectMgr::GetTargetRect(int actorNumber) const {
    const auto found = _targetRects.find(actorNumber);
    return found != _targetRects.end() ? found->second.Get() : nullptr;
}

void TargetRectMgr::OnLateFrame() {
    if (!BattlefieldUnitsMgr::Exist())
        return;
    // Once the battle is over the frames leave with the HUD, clear of the end texts.
    if (HudBattleState::IsGameOver()) {
        for (auto& [hashCode, rect] : _targetRects)
            if (rect)
                rect->GetTransform().SetPosition(TargetRect::InvisiablePos);
        return;
    }
    for (const engine::Ref<UnitManager>& unit : BattlefieldUnitsMgr::Inst()->GetOtherUnits()) {
        if (!unit || !unit->Action || !unit->Action->IsAlive() || _targetRects.contains(unit->HashCode))
            continue;
        engine::Ref<TargetRect> rect;
        while (!rect && !_availableTargetRects.empty()) {
            rect = _availableTargetRects.front();
            _availableTargetRects.pop_front();
        }
        if (!rect)
            rect = MakeRect();
        if (!rect)
            return;
        rect->InitTarget(*unit);
        _targetRects[unit->HashCode] = rect;
    }
    for (auto it = _targetRects.begin(); it != _targetRects.end(); ++it) {
        if (it->second && it->second->UpdateTargetRect())
            continue;
        if (it->second)
            _availableTargetRects.push_back(it->second);
        _targetRects.erase(it);
        return;
    }
}

} // namespace Zarn
