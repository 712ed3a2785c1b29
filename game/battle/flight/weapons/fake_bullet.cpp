/*
 * Sends tracers from muzzle to target without testing for hits. Spawn respects the configured cap
 * before it takes one from the pool, and OnFrame returns it once the distance is covered.
 */
#include "game/battle/flight/weapons/fake_bullet.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/fake_bullet_pool.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

void FakeBullet::Spawn(const std::string&, engine::Vector3 initPos, engine::Vector3 targetPos) {
    if (FakeBulletPool::ActiveCount() >= CfgDataCollection::GetAppCfgData()->FakeBulletCnt())
        return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(targetPos - initPos);
    if (FakeBullet* tracer = FakeBulletPool::CreatePooled(initPos, look))
        tracer->Init(initPos, targetPos);
}

void FakeBullet::Init(engine::Vector3 initPos, engine::Vector3 targetPos) {
    _initPos = initPos;
    _speed = CfgDataCollection::GetAppCfgData()->FakeBulletSpeed();
    // Kept squared to spare a root each frame: a target 300 units away stores 90000.
    _sqrDis = (targetPos - initPos).SqrMagnitude();
    SetEnabled(true);
}

void FakeBullet::OnFrame() {
    GetTransform().Translate(engine::Vector3::Forward() * (_speed * engine::Time::DeltaTime()));
    // Measured from the start, so a step that overshoots the target still ends the flight.
    if ((GetTransform().GetPosition() - _initPos).SqrMagnitude() < _sqrDis)
        return;
    SetEnabled(false);
    FakeBulletPool::DestroyPooled(*this);
}

} // namespace Zarn
