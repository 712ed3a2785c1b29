/*
 * Each loader asks ComponentLoader for one component type on a named prefab in an asset bundle.
 * The flight effects and projectiles come from one bundle, the target rectangle and the radar
 * arrows from the other.
 */
#include "game/data/assets/loader.h"

#include "game/battle/effects/plane_smoke_control.h"
#include "game/battle/effects/trail_render.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/battle/flight/weapons/fake_bullet.h"
#include "game/battle/flight/weapons/missile_chunk.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/hud/arrow_behaviour.h"
#include "game/battle/hud/target_rect.h"

// The battle's templates that its pools and the HUD's lists copy from.
namespace Zarn {
namespace {

// Bundle and prefab names are plain strings looked up at run time, so renaming an asset needs the
// same change here; the compiler will not notice a mismatch.
constexpr const char* kGameEtc = "gameetc.ab";
constexpr const char* kPrefabs = "ui/prefabs.ab";

} // namespace

TrailRender* Loader::TrailLoader() {
    return ComponentLoader<TrailRender>(kGameEtc, "Trail");
}

BulletMove* Loader::BulletLoader() {
    return ComponentLoader<BulletMove>(kGameEtc, "InstantBullet");
}

FakeBullet* Loader::FakeBulletLoader() {
    return ComponentLoader<FakeBullet>(kGameEtc, "FakeBullet");
}

MissileTrace* Loader::MissileTraceLoader() {
    return ComponentLoader<MissileTrace>(kGameEtc, "MissileTrace");
}

MissileChunk* Loader::MissileChunkLoader() {
    return ComponentLoader<MissileChunk>(kGameEtc, "MissileChunk");
}

PlaneSmokeControl* Loader::PlaneSmokeLoader() {
    return ComponentLoader<PlaneSmokeControl>(kGameEtc, "PlaneSmoke");
}

TargetRect* Loader::TargetRectLoader() {
    return ComponentLoader<TargetRect>(kPrefabs, "TargetRect");
}

ArrowBehaviour* Loader::ArrowRadarLoader() {
    return ComponentLoader<ArrowBehaviour>(kPrefabs, "ArrowRadar");
}

// Shares its component type with ArrowRadarLoader; only the prefab name tells the two arrows
// apart.
ArrowBehaviour* Loader::MissileArrowRadarLoader() {
    return ComponentLoader<ArrowBehaviour>(kPrefabs, "MissileArrowRadar");
}

} // namespace Zarn
