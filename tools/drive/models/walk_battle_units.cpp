/*
 * Gives the battle walks a player, moving targets and missiles built on the game's own unit and
 * radar types. Targets and missiles move themselves each frame by their speed times the frame's
 * time. A missile joins the radar on its first frame and leaves it when destroyed.
 */
#include "tools/drive/models/walk_battle_units.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/missile_radar.h"
#include "game/battle/net/unit_property.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"

namespace {

constexpr std::int32_t kWalkPlayerId = 1001;

} // namespace

namespace walks {

void WalkPilot::ChooseStick(bool stick) {
    // An id that is already set is kept; the walk's own id goes in before the local profile is
    // asked for.
    if (Zarn::UserProfile::Inst().id() == 0)
        Zarn::UserProfile::Inst().SetId(kWalkPlayerId);
    Zarn::ProfileMgr::LocalUserProfile()->SetIsControlPad(stick);
}

void WalkTargetAction::SetMaxHP(float hp) {
    auto property = std::make_shared<Zarn::UnitProperty>();
    property->OriginalHP = hp;
    InitUnitProperty(property);
    // Written after InitUnitProperty, so the health ends at exactly this value whatever that call
    // sets.
    HP = hp;
}

float WalkTargetAction::GetSpeed() const {
    return Velocity.Magnitude();
}

void WalkTargetAction::OnFrame() {
    // A target without health stays where it is.
    if (HP > 0.0f)
        GetTransform().SetPosition(GetTransform().GetPosition() + Velocity * engine::Time::DeltaTime());
}

void WalkTargetKeeper::Born(bool) {
    GetGameObject().SetActive(true);
}

void WalkTargetKeeper::Die() {
    DestroyOrHideSceneObject();
}

engine::Transform& WalkMissile::TraceTransform() {
    return GetTransform();
}

Zarn::UnitManager* WalkMissile::TargetUnitManager() const {
    return Target.Get();
}

Zarn::UnitManager* WalkMissile::Attacker() const {
    return Shooter.Get();
}

std::uint8_t WalkMissile::AttackerHashCode() const {
    // An empty shooter gives the hash code 0.
    return Shooter ? Shooter->HashCode : std::uint8_t{0};
}

std::int16_t WalkMissile::FireId() const {
    return 1;
}

void WalkMissile::OnFirstFrame() {
    if (Zarn::MissileRadar::Exist())
        Zarn::MissileRadar::Inst()->RegisterMissile(*this);
}

void WalkMissile::OnFrame() {
    // At the default speed of 300, a frame of 0.02 s moves it 6 units along its heading.
    GetTransform().SetPosition(GetTransform().GetPosition() +
                               GetTransform().Forward() * Speed * engine::Time::DeltaTime());
}

void WalkMissile::OnObjectDestroyed() {
    // The radar may already be gone when the missile is destroyed, so it is asked for first.
    if (Zarn::MissileRadar::Exist())
        Zarn::MissileRadar::Inst()->UnRegisterMissile(*this);
}

} // namespace walks
