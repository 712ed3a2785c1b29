#pragma once

#include "engine/math/vector.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/modes/terrain_name.h"
#include "game/battle/net/damage_data.h"

namespace Zarn {

class PlaneActionBase;

/// Destroys a plane that meets the ground or the sea: on touching them, on passing through them
/// between two frames (a line from the last position to this one), or on sinking below the
/// terrain's crash altitude. The crash is reported again each frame until the plane is gone. A
/// plane put somewhere else in one step (its birth point, a revive) passed through nothing.
/// Where it meets them it throws up earth or spray, once for each of its lives.
class FighterOnContact : public engine::Component, public engine::ContactListener {
public:
    /// Whether the line test between frames runs; plane templates may turn it off.
    bool AntiPenetration = true;

    /// The battle's terrain, whose crash altitude applies.
    void SetTerrain(TerrainName terrainName);
    float CrashAltitude() const { return _minY; }
    /// Destroys the plane.
    void ApplyDamage();

    void OnCollisionEnter(engine::SceneCollider& other) override;
    void OnTriggerEnter(engine::SceneCollider& other) override;

protected:
    void OnObjectCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    engine::Ref<PlaneActionBase> _unitManager;
    TerrainName _terrainName = TerrainName::HL;
    float _minY = 0.0f;
    engine::Vector3 _lastPosition;
    TerrainDamageData _damageData;

    /// The life whose crash has thrown up earth or spray; -1 for none yet.
    int _crashShownFor = -1;

    static bool IsGround(int layer);
    /// Earth thrown up where the plane meets the ground, spray where it meets the sea.
    void ShowCrash(engine::Vector3 at, bool intoWater);
};

} // namespace Zarn
