#include "game/battle/flight/fighter_on_contact.h"

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/flight/plane_action_base.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/damage_event_cache.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/layer_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

namespace {

// Farther than any plane flies in one frame: a move this long puts the plane at its birth point or
// at the entry animation's start, and crosses no ground on the way.
constexpr float kLongestFlightStep = 300.0f;

} // namespace

void FighterOnContact::OnObjectCreated() {
    _unitManager = GetGameObject().GetComponentInParent<PlaneActionBase>();
    SetTerrain(BattleContext::TerrainName());
}

void FighterOnContact::SetTerrain(TerrainName terrainName) {
    _terrainName = terrainName;
    _minY = static_cast<float>(CfgDataCollection::GetAppCfgData()->GetCrashAltitude(terrainName));
}

bool FighterOnContact::IsGround(int layer) {
    return layer == LayerMgr::Layer_Terrain() || layer == LayerMgr::Layer_Water();
}

// After the frame's moves, so the line covers the whole way the plane flew this frame.
void FighterOnContact::OnLateFrame() {
    if (!_unitManager)
        _unitManager = GetGameObject().GetComponentInParent<PlaneActionBase>();
    const engine::Vector3 position = GetTransform().GetPosition();
    const engine::Vector3 last = _lastPosition;
    _lastPosition = position;
    const bool placed = (position - last).SqrMagnitude() > kLongestFlightStep * kLongestFlightStep;
    if (AntiPenetration && _unitManager && last != engine::Vector3::Zero() && !placed) {
        const int mask = LayerMgr::LayerMask_Terrain() | LayerMgr::LayerMask_Water();
        engine::RaycastHit hit;
        if (engine::PhysicsWorld::Main().Linecast(last, position, &hit, mask)) {
            engine::Log::Info("RaycastCheck ApplyDamage");
            ShowCrash(hit.point, hit.collider == nullptr || hit.collider->Layer() == LayerMgr::Layer_Water());
            ApplyDamage();
            return;
        }
    }
    if (_unitManager && position.y < _minY) {
        engine::Log::Info("PositionCheck ApplyDamage");
        // The crash line lies just above the sea.
        ShowCrash(position, true);
        ApplyDamage();
    }
}

void FighterOnContact::OnDisabled() {
    _lastPosition = engine::Vector3::Zero();
}

void FighterOnContact::OnCollisionEnter(engine::SceneCollider& other) {
    if (_unitManager && IsGround(other.GetGameObject().GetLayer())) {
        ShowCrash(GetTransform().GetPosition(), other.GetGameObject().GetLayer() == LayerMgr::Layer_Water());
        ApplyDamage();
    }
}

void FighterOnContact::OnTriggerEnter(engine::SceneCollider& other) {
    if (_unitManager && IsGround(other.GetGameObject().GetLayer())) {
        ShowCrash(GetTransform().GetPosition(), other.GetGameObject().GetLayer() == LayerMgr::Layer_Water());
        ApplyDamage();
    }
}

void FighterOnContact::ShowCrash(engine::Vector3 at, bool intoWater) {
    if (!_unitManager || _crashShownFor == _unitManager->DieCount)
        return;
    _crashShownFor = _unitManager->DieCount;
    ExplosionManager::PlaneCrash(at, intoWater, dynamic_cast<PlayerPlaneAction*>(_unitManager.Get()) != nullptr);
}

void FighterOnContact::ApplyDamage() {
    if (!_unitManager)
        return;
    _damageData.HashCode = _unitManager->HashCode;
    _damageData.ClientTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
    _damageData.DieCount = _unitManager->DieCount;
    const Unit* unit = nullptr;
    if (BattleContext::IsOnlineGame() && BattlefieldMgr::Exist())
        unit = BattlefieldMgr::Inst()->GetUnit(_damageData.HashCode);
    if (unit != nullptr)
        _damageData.DieCount = unit->DieCount;
    Game::Container().MsgBridge().ApplyDamage(_damageData);
    if (dynamic_cast<PlayerPlaneAction*>(_unitManager.Get()) != nullptr)
        FightStatusDataMgr::NotePlayerCrash();
    // A crash of a plane this client flies must reach the room over any link: it goes again until
    // the room answers, and the plane is down here at once rather than flying on through the
    // ground meanwhile. Another client's plane is that client's to report.
    if (unit == nullptr || unit->IsMirror())
        return;
    DamageEventCache::Inst()->Cache(_damageData);
    if (UnitManager* manager = _unitManager->Manager.Get())
        manager->Die(engine::ByteDict());
}

} // namespace Zarn
