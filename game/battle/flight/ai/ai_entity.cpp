/*
 * Fills a computer pilot's memory with the values its states read: tuning from the tables of its
 * AI id, turn rates, lock range and target. A table with no entry for the id leaves its fields as
 * they were, so a fresh pilot then flies on the defaults of the class.
 */
#include "game/battle/flight/ai/ai_entity.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "game/battle/ai/ai_action_para_table.h"
#include "game/battle/ai/ai_move_state_param_cfg_data.h"
#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/tables/cfg_data_collection.h"

#include <limits>

namespace Zarn {

// Members initialise in declaration order and sm comes before the tuning fields, so the state
// machine's constructor may keep this reference but must not read those fields yet.
AIEntity::AIEntity(engine::GameObject& aiObj) : AIObj(&aiObj), sm(std::make_unique<AIStateMachine>(*this)) {}

AIEntity::~AIEntity() = default;

engine::Transform* AIEntity::targetTransform() const {
    return _targetTransform.Get();
}

UnitManager* AIEntity::targetUnitManager() const {
    return _targetUnitManager.Get();
}

void AIEntity::targetTransform(engine::Transform* target) {
    if (target == _targetTransform.Get())
        return;
    _targetTransform = target;
    if (target == nullptr)
        return;
    UnitManager* unit = target->GetGameObject().GetComponent<UnitManager>();
    // The unit may sit on the root while the target is a child of it; if neither has one, the
    // cached unit becomes null.
    if (unit == nullptr)
        unit = target->GetRoot().GetGameObject().GetComponent<UnitManager>();
    _targetUnitManager = unit;
}

void AIEntity::SetIntelligent(std::int32_t grade, bool isRobot) {
    const auto row = AIActionParaTable::ForBattle(grade, static_cast<std::int32_t>(BattleContext::GameMode()));
    if (row)
        setIntelligentOrdinary(*row);
    if (const AIPlaneAttr* attr = CfgDataCollection::GetAIPlaneAttrCfgData()->GetAttr(grade)) {
        // The attribute is a rate, so the interval is its inverse: 0.1 gives 10 seconds between
        // missiles.
        const float reload = attr->GetAttrValueOrDefault(PlaneAttrType::MReloadSpd);
        // No reload speed: this pilot never fires missiles.
        fireMissileInterval = reload != 0.0f ? 1.0f / reload : std::numeric_limits<float>::infinity();
        cannonMoveSpeed = attr->GetAttrValueOrDefault(PlaneAttrType::CSpd);
    }
    isRobotAI = isRobot;
    if (row)
        dynamicAgility = row->dynamicAgility;
}

void AIEntity::setIntelligentOrdinary(const AIActionPara& row) {
    _intelligent = row.actionLev;
    searchTime = row.searchDuration;
    // An empty list has nothing to draw from and keeps the present canSearchTime.
    if (!row.searchInterval.empty()) {
        const int index = engine::Random::Shared().Range(0, static_cast<int>(row.searchInterval.size()));
        canSearchTime = row.searchInterval[static_cast<std::size_t>(index)];
    }
    fireProb = row.fireProb;
    aerobaticReactDelay = row.reactDelay;
    enterAerobaticProb = row.enterSpecialProb;
    doubleFireProb = row.doubleMissileProb;
    _adaptiveDiff = CfgDataCollection::GetAIMoveStateParamCfgData()->GetAiAdaptiveDiff(_intelligent);
}

void AIEntity::setAgility(float rate) {
    searchRotateSpeed = rate;
    otherRotateSpeed = rate - 10.0f;
}

void AIEntity::SetLockDistance(float distance) {
    lockDistance = distance;
    // Both forms must change together: 2000 gives 4000000, which can be compared with squared
    // distances without a root.
    sqrLockDistance = distance * distance;
}

} // namespace Zarn
