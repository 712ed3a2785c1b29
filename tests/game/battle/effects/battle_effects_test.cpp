/*
 * Checks the battle's visual effects on frames stepped by the flight fixture: tracers, wing
 * trails, speed lines, engine flames, debris, lightning and crashes, and with them the quality and
 * frame rate settings. A test usually builds the few objects its effect needs, drives them by
 * Messenger broadcasts or direct calls, steps time and reads the public fields. Where an effect
 * must find its parts or settings on waking, its object is kept inactive until they are in place.
 * Quality settings, preferences and the tracer field are static state, so their values can outlive
 * the object that set them.
 */
#include "../flight/flight_fixture.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/base/json.h"
#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "game/battle/effects/engine_flame.h"
#include "game/battle/effects/engine_flame_v6.h"
#include "game/battle/effects/lightning_manager.h"
#include "game/battle/effects/plane_debris.h"
#include "game/battle/effects/quality_controller.h"
#include "game/battle/effects/speed_line.h"
#include "game/battle/effects/speed_line_manager.h"
#include "game/battle/effects/tracer_field.h"
#include "game/battle/effects/trail_render.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/battle/pools/battle_effect_templates.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/pools/pool_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/data/assets/ab_manager.h"

#include <gtest/gtest.h>

namespace Zarn::testing_flight {

using BattleEffectsTest = FlightTest;

TEST_F(BattleEffectsTest, TracersRunBackFromEachShellInOneDrawAndLeaveWithTheShell) {
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.GetTransform().SetPosition({0.0f, 20.0f, -40.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    // Each shell is added to the field where it is created. That place counts as its muzzle, so
    // moving the object afterwards stands for its flight.
    const auto shell = [](engine::Vector3 at) -> BulletMove& {
        engine::GameObject& object = engine::GameObject::Create("Shell");
        object.GetTransform().SetPosition(at);
        auto& move = object.AddComponent<BulletMove>();
        TracerField::Add(move);
        return move;
    };
    // Fired from the origin: one has flown a little, one further than a streak's length, along z.
    BulletMove& young = shell({0.0f, 0.0f, 0.0f});
    BulletMove& old = shell({10.0f, 0.0f, 0.0f});
    young.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    old.GetTransform().SetPosition({10.0f, 0.0f, 600.0f});
    // Nothing in the test creates the field itself, so it has to exist as a result of the shells
    // being added.
    ASSERT_NE(TracerField::Current(), nullptr);
    EXPECT_EQ(TracerField::ShellCount(), 2);

    engine::Matrix4x4 toWorld;
    const engine::Mesh* mesh = TracerField::Current()->Geometry(camera, toWorld);
    ASSERT_NE(mesh, nullptr) << "every streak comes in one mesh";
    EXPECT_EQ(TracerField::DrawnCount(), 2);
    ASSERT_EQ(mesh->Vertices().size(), 16u) << "a streak and a glow per shell";
    // Two shells with two quads of four corners each make the 16 vertices. Corners 0 to 3 are the
    // young shell's streak and 8 to 11 the old one's. In a streak the first and last corner form
    // the tail and the middle two the head; averaging a pair cancels the width and leaves the
    // centre line.
    const auto& v = mesh->Vertices();
    // The young shell's streak reaches back to the muzzle, not past it; the old one's is capped.
    EXPECT_NEAR((v[0].z + v[3].z) * 0.5f, 0.0f, 0.01f);
    EXPECT_NEAR((v[1].z + v[2].z) * 0.5f, 30.0f, 0.01f);
    // The old shell has flown 600, so its tail ends kLength behind the shell instead of at the
    // muzzle.
    EXPECT_NEAR((v[8].z + v[11].z) * 0.5f, 600.0f - TracerField::kLength, 0.01f);
    // Far shells draw wider, so that a distant burst still reads.
    EXPECT_GT(engine::Vector3::Distance(v[8], v[11]), engine::Vector3::Distance(v[0], v[3]));
    const engine::BoundingSphere bounds = TracerField::Current()->WorldBounds();
    // The distance from the sphere's centre to the far shell must fit in the radius. If it did
    // not, the whole mesh could be culled while that shell is in view.
    EXPECT_GE(bounds.radius, engine::Vector3::Distance(bounds.position, {10.0f, 0.0f, 600.0f}));

    // A shell that lands leaves at once; one whose object went back to its pool leaves too.
    TracerField::Remove(young);
    old.GetGameObject().SetActive(false);
    // With no shell left to draw the answer is null, not an empty mesh.
    EXPECT_EQ(TracerField::Current()->Geometry(camera, toWorld), nullptr);
    EXPECT_EQ(TracerField::ShellCount(), 0);
}

TEST_F(BattleEffectsTest, ATrailJustSwitchedOnUsesOnlyItsOwnSamples) {
    engine::GameObject& plane = engine::GameObject::Create("Other");
    engine::GameObject& tip = engine::GameObject::Create("TL", &plane.GetTransform());
    engine::GameObject& trailObject = engine::GameObject::Create("Trail", &tip.GetTransform());
    trailObject.AddComponent<engine::LineRenderer>();
    auto& trail = trailObject.AddComponent<TrailRender>();
    trail.SetUp(plane);
    // The object given to SetUp is not the player's plane, which puts the trail in its shorter
    // form with kOtherPoints points.
    ASSERT_FALSE(trail.IsMySelf);

    // Far from the origin, moving 5 units a frame.
    plane.GetTransform().SetPosition({1000.0f, 500.0f, 0.0f});
    // Forty frames of 5 units lay down a path 200 long, so that there is an old trail which could
    // wrongly show up later.
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        plane.GetTransform().SetPosition(plane.GetTransform().GetPosition() + engine::Vector3{0.0f, 0.0f, 5.0f});
    }
    // Switched off, moved far away, and on again: the old path must not show.
    trailObject.SetActive(false);
    plane.GetTransform().SetPosition({-4000.0f, 800.0f, 2000.0f});
    trailObject.SetActive(true);
    // The plane moves after each frame, so the four samples fall at z 2000, 2005, 2010 and 2015.
    // The last move, to 2020, is never sampled.
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        auto* line = trailObject.GetComponent<engine::LineRenderer>();
        // The line has its full number of points from the first sample on. Those without a sample
        // yet must still lie near the plane, not at the origin or on the old path.
        ASSERT_EQ(line->PositionCount(), TrailRender::kOtherPoints);
        for (int i = 0; i < line->PositionCount(); ++i)
            EXPECT_LT(engine::Vector3::Distance(line->GetPosition(i), {-4000.0f, 800.0f, 2000.0f}), 30.0f)
                << "point " << i << " after " << frame + 1 << " samples";
        plane.GetTransform().SetPosition(plane.GetTransform().GetPosition() + engine::Vector3{0.0f, 0.0f, 5.0f});
    }
    EXPECT_EQ(trail.SamplesTaken(), 4);
    // Index 0 is the newest end: the fourth sample at z 2015, not the plane's present place at
    // 2020.
    EXPECT_EQ(trail.GetPos(0), engine::Vector3(-4000.0f, 800.0f, 2015.0f)) << "the head is the newest sample";
}

TEST_F(BattleEffectsTest, PlayerTrailsShowAboveCruiseAndHideUnderAutopilot) {
    PlayerPlaneAction& plane = MakePlane();
    engine::GameObject& tip = engine::GameObject::Create("TR", &plane.GetTransform());
    engine::GameObject& trailObject = engine::GameObject::Create("Trail", &tip.GetTransform());
    auto& line = trailObject.AddComponent<engine::LineRenderer>();
    auto& trail = trailObject.AddComponent<TrailRender>();
    // The same call as for another plane, but the object now carries the player's plane component,
    // which makes this the player's own trail.
    trail.SetUp(plane.GetGameObject());
    ASSERT_TRUE(trail.IsMySelf);
    // Long enough for the fade to run out, so that the boost below starts from a trail that is
    // almost gone.
    Seconds(3.0);
    EXPECT_LT(trail.curAlphaScale, 0.05f) << "at cruise the trail fades out";
    Speed(plane).SpeedUpAction(true);
    Seconds(0.5);
    EXPECT_GT(trail.curAlphaScale, 1.0f) << "a boost counts the speed twice";
    // Hiding switches off the line renderer, not the object, so the trail component itself stays
    // active.
    Messenger<bool>::Broadcast("ShowAutopilot", true);
    Frame();
    EXPECT_FALSE(line.IsEnabled());
    Messenger<bool>::Broadcast("ShowAutopilot", false);
    Frame();
    EXPECT_TRUE(line.IsEnabled());
    // The scale was above 1 before the autopilot. A value under 0.5 one frame after the return
    // shows that hiding started the fade over instead of only pausing it.
    EXPECT_LT(trail.curAlphaScale, 0.5f) << "it fades in afresh";
}

TEST_F(BattleEffectsTest, SpeedLineParametersApplyUntilAValueDoesNotRead) {
    engine::GameObject& holder = engine::GameObject::Create("SpeedLines");
    // Kept inactive until the five lines and the parameter table exist, because the manager
    // gathers its lines and reads the table when it wakes.
    holder.SetActive(false);
    auto& lines = holder.AddComponent<SpeedLineManager>();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& line = engine::GameObject::Create("Line", &holder.GetTransform());
        line.AddComponent<SpeedLine>();
        // The lines start switched off, and the manager has to find them all the same: five are
        // expected further down.
        line.SetActive(false);
    }
    // Numbers are accepted both as text and as plain numbers: the speed is given as "600" and
    // colorGene as 8.
    WriteConfig("speedlineparam", R"({"moveTime": "0.3", "colorGene": 8, "speed": "600"})");
    holder.SetActive(true);
    EXPECT_EQ(lines.colorGene, 8);
    EXPECT_EQ(lines.speed, 600);
    ASSERT_EQ(lines.lines.size(), 5u);

    lines.BeginSpeedLine();
    EXPECT_TRUE(lines.isActive);
    // Five starts 0.06 s apart need 0.3 s, so after 0.34 s the last line has been started too.
    Seconds(0.34);
    int running = 0;
    for (const auto& line : lines.lines)
        running += line->GetGameObject().IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(running, 5) << "a new line every 0.06 s";
    lines.StopSpeedLine();
    // Longer than the moveTime of 0.3 s, so even a line started just before the stop has finished
    // its move.
    Seconds(0.4);
    for (const auto& line : lines.lines)
        EXPECT_FALSE(line->GetGameObject().IsActiveSelf()) << "each finishes its move and goes";

    // The value "x" for num is no number, and num is read before width and enabled. Neither of
    // those is applied, so the width stays 20 and the manager stays enabled.
    lines.ApplyParams(engine::Json::Parse(R"({"num": "x", "width": 3, "enabled": "FALSE"})"));
    EXPECT_EQ(lines.width, 20) << "the reading stopped at the value that does not read";
    EXPECT_TRUE(lines.IsEnabled());
    // Without the unreadable value in front of it, the same text "FALSE" is reached and switches
    // the manager off.
    lines.ApplyParams(engine::Json::Parse(R"({"enabled": "FALSE"})"));
    EXPECT_FALSE(lines.IsEnabled());
    lines.BeginSpeedLine();
    EXPECT_FALSE(lines.isActive) << "a disabled manager starts nothing";
}

TEST_F(BattleEffectsTest, FlameSwingsOutOnABoostAndEasesBackAtCruise) {
    // Outside a battle the flame waits for the hangar's display to switch it on.
    engine::GameObject& hangar = engine::GameObject::Create("HangarFlame");
    EXPECT_FALSE(hangar.AddComponent<EngineFlame>().IsEnabled());

    // The flame looks for a battle as it is created, so the battle manager has to come first.
    engine::GameObject::Create("BattleManager").AddComponent<BattleManager>();
    engine::GameObject& object = engine::GameObject::Create("EngineFlame");
    object.AddComponent<engine::ParticleSystem>();
    auto& flame = object.AddComponent<EngineFlame>();
    flame.ResetColor({1.0f, 0.5f, 0.2f, 0.3f}, {0.1f, 0.6f});
    // The cruise alpha comes from the fourth component of the first colour.
    EXPECT_FLOAT_EQ(flame.normalAlpha, 0.3f);
    Messenger<>::Broadcast("InUpSpeed");
    EXPECT_EQ(flame.curSpeedStatus, IEngineFlame::SpeedStatus::SpeedUp);
    Frames(5);
    EXPECT_NEAR(flame.localVelocity().z, flame.maxEmitterLocalVelocity.z, 0.5f) << "almost at once";
    EXPECT_LT(flame.alpha, 0.6f) << "the tint brightens slowly";
    Messenger<>::Broadcast("InUpSpeed");
    Messenger<>::Broadcast("InAdjustSpeed");
    Frames(3);
    // Along z the boost velocity is lower than the cruise velocity. Still being below the cruise
    // value after three frames means that the flame is on its way back and has not arrived.
    EXPECT_LT(flame.localVelocity().z, flame.normalEmitterLocalVelocity.z) << "back to cruise over half a second";
    Seconds(2.0);
    EXPECT_NEAR(flame.localVelocity().z, flame.normalEmitterLocalVelocity.z, 0.1f);

    // This call applies a state directly to the particle system: no frame is stepped before the
    // values are read.
    flame.SetEmitterLocalVelocity(IEngineFlame::SpeedStatus::SpeedUp);
    const auto& velocity = object.GetComponent<engine::ParticleSystem>()->velocityOverLifetime;
    // The random spread is symmetric about zero, so its lower end is the negative of the
    // configured amount.
    EXPECT_FLOAT_EQ(velocity.x.constantMin, -flame.speedUpEmitterRndVelocity.x) << "the spread in the same call";
    EXPECT_FLOAT_EQ(velocity.z.constant, flame.maxEmitterLocalVelocity.z);
}

TEST_F(BattleEffectsTest, AMeshFlameAimsItsLengthAndRingByTheStateItComesFrom) {
    using S = IEngineFlame::SpeedStatus;
    engine::GameObject& object = engine::GameObject::Create("MeshFlame");
    auto& flame = object.AddComponent<EngineFlameV6>();
    // The smooth times start at 9 s, so a rule that should leave them shows it.
    struct Case {
        S from, to;
        // The expected results: the target length, the ring target and the smooth time of the
        // length.
        float length, ring, lengthTime;
    };
    // A change into boost takes 0.2 s and one into braking or back to cruise 0.5 s. Coming from
    // None the targets are set but the times stay at the planted 9. Going to None only the length
    // target changes, to 1.0, so the planted 7 and 9 are expected back.
    const Case cases[] = {
        {S::Normal, S::SpeedUp, 2.2f, 0.6f, 0.2f},   {S::SpeedDown, S::SpeedUp, 2.2f, 0.6f, 0.2f},
        {S::Normal, S::SpeedDown, 0.5f, 0.1f, 0.5f}, {S::SpeedUp, S::SpeedDown, 0.5f, 0.1f, 0.5f},
        {S::SpeedUp, S::Normal, 1.0f, 0.4f, 0.5f},   {S::SpeedDown, S::Normal, 1.0f, 0.4f, 0.5f},
        {S::None, S::SpeedUp, 2.2f, 0.6f, 9.0f},     {S::None, S::Normal, 1.0f, 0.4f, 9.0f},
        {S::SpeedUp, S::None, 1.0f, 7.0f, 9.0f},
    };
    for (const Case& c : cases) {
        flame.curSpeedStatus = c.from;
        flame.scaleZVelocityTime = flame.circleMoveSmoothTime = 9.0f;
        flame.circleMoveTarget = 7.0f;
        // Planted too: a velocity other than zero shows whether the change clears it.
        flame.scaleZVelocity = flame.circleMoveVelocity = 3.0f;
        flame.ChangeSpeedStatus(c.to);
        const auto from = static_cast<int>(c.from);
        const auto to = static_cast<int>(c.to);
        EXPECT_EQ(flame.curSpeedStatus, c.to) << from << " to " << to;
        EXPECT_FLOAT_EQ(flame.targetScaleZ, c.length) << from << " to " << to;
        EXPECT_FLOAT_EQ(flame.circleMoveTarget, c.ring) << from << " to " << to;
        EXPECT_FLOAT_EQ(flame.scaleZVelocityTime, c.lengthTime) << from << " to " << to;
        // The ring has one smooth time, 0.2 s, for each change that sets times at all, even where
        // the length takes 0.5 s.
        EXPECT_FLOAT_EQ(flame.circleMoveSmoothTime, c.lengthTime == 9.0f ? 9.0f : 0.2f) << from << " to " << to;
        EXPECT_EQ(flame.scaleZVelocity, 0.0f) << "the easing starts afresh";
    }
    // A repeated state is no change: the easing under way keeps its velocity.
    flame.scaleZVelocity = 3.0f;
    // The last row of the table left the flame in None, so this asks for the state it already has.
    flame.ChangeSpeedStatus(S::None);
    EXPECT_EQ(flame.scaleZVelocity, 3.0f);
    // Set at once, the state applies even when it is the one held.
    flame.curSpeedStatus = S::SpeedUp;
    flame.targetScaleZ = 0.0f;
    // ChangeSpeedStatus would return early here because the state is the same. This call has to
    // write the target regardless, so the planted 0 becomes 2.2.
    flame.SetEmitterLocalVelocity(S::SpeedUp);
    EXPECT_FLOAT_EQ(flame.targetScaleZ, 2.2f);
}

TEST_F(BattleEffectsTest, AMeshFlameStretchesFlickersAndStopsWithGameTime) {
    engine::GameObject& object = engine::GameObject::Create("MeshFlame");
    object.SetActive(false);
    auto& ring = object.AddComponent<engine::ParticleSystem>();
    // A range at the start, so that the later check for a single constant proves that the flame
    // has replaced it.
    ring.main.startLifetime = engine::ParticleCurve::Range(0.3f, 0.4f);
    engine::Transform* meshes[3];
    for (engine::Transform*& mesh : meshes) {
        mesh = &engine::GameObject::Create("Mesh", &object.GetTransform()).GetTransform();
        // The z scale of 5 is far from the cruise length 1, so the correction on waking can be
        // seen. The x and y values differ from 1 to show that they are left alone.
        mesh->SetLocalScale({0.8f, 0.7f, 5.0f});
    }
    auto& flame = object.AddComponent<EngineFlameV6>();
    flame.meshOut = meshes[0];
    flame.meshIn = meshes[1];
    flame.meshOutline = meshes[2];
    flame.circleMove = &ring;
    // Switched on last, after the meshes and the ring are assigned, so that waking already sets
    // their length.
    object.SetActive(true);
    EXPECT_FLOAT_EQ(meshes[0]->GetLocalScale().z, 1.0f) << "switched on at cruise length at once";
    Frame();
    EXPECT_FLOAT_EQ(meshes[0]->GetLocalScale().x, 0.8f);

    // The state of the shared generator is compared before and after. A single draw from it by the
    // flicker would change the state, and with it the later random results of the battle.
    const engine::Random::State shared = engine::Random::Shared().GetState();
    Messenger<>::Broadcast("InUpSpeed");
    Seconds(0.1);
    // A repeated signal in the middle of the easing must not disturb it: the length is still
    // reached 1.5 s after the first one.
    Messenger<>::Broadcast("InUpSpeed");
    Seconds(1.4);
    EXPECT_EQ(engine::Random::Shared().GetState(), shared) << "the flicker keeps off the battle's random draws";
    // Each mesh sits at the boost length within its own flicker, across and up unchanged.
    const float spread[3] = {0.03f, 0.05f, 0.05f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(meshes[i]->GetLocalScale().z, 2.2f, 2.2f * spread[i] + 0.02f) << "mesh " << i;
        EXPECT_FLOAT_EQ(meshes[i]->GetLocalScale().y, 0.7f);
    }
    EXPECT_NEAR(ring.main.startLifetime.constant, 0.6f, 0.01f) << "the ring's particles live longer";
    EXPECT_EQ(ring.main.startLifetime.mode, engine::CurveMode::Constant);

    Messenger<>::Broadcast("InDownSpeed");
    // Paused right after the brake signal: the new target is already set, but the easing towards
    // it must wait for game time.
    TimeEx::PauseTime();
    Seconds(1.0);
    EXPECT_GT(flame.majorScaleZ, 2.1f) << "paused, the flame holds";
    TimeEx::ResumeTime();
    // Once time runs again, the waiting change is carried out and the length goes down to 0.5.
    Seconds(2.0);
    EXPECT_NEAR(flame.majorScaleZ, 0.5f, 0.02f);
    EXPECT_NEAR(ring.main.startLifetime.constant, 0.1f, 0.01f);

    // Switched off and on again, it comes back at cruise.
    object.SetActive(false);
    object.SetActive(true);
    // The flame was braking when it was switched off, so neither the state nor the length of 0.5
    // may survive the restart.
    EXPECT_EQ(flame.curSpeedStatus, IEngineFlame::SpeedStatus::Normal);
    EXPECT_FLOAT_EQ(flame.majorScaleZ, 1.0f);
}

TEST_F(BattleEffectsTest, TheShippedMeshFlameAndHazeAreWiredToTheirParts) {
    const auto flameTemplate = ABManager::LoadAsset<engine::SceneTemplate>("gameetc.ab", "EngineFlameBigX");
    ASSERT_TRUE(flameTemplate);
    engine::GameObject& flameObject = engine::TemplateInstantiator::Instantiate(*flameTemplate, nullptr);
    auto* flame = flameObject.GetComponent<EngineFlameV6>();
    ASSERT_NE(flame, nullptr) << "the flame component sits on the root, where the appearance code looks";
    EXPECT_TRUE(flame->meshOut && flame->meshIn && flame->meshOutline);
    EXPECT_EQ(flame->circleMove.Get(), flameObject.GetComponent<engine::ParticleSystem>())
        << "the ring is the root's particles, which the hangar display switches";
    // Exactly one renderer under the outer mesh means that the other two are not nested in it and
    // are not stretched a second time by its scale.
    EXPECT_EQ(flame->meshOut->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>().size(), 1u);
    // One frame has to pass before the flame has written its cruise lifetime over the one that
    // came with the template.
    Frame();
    EXPECT_NEAR(flame->circleMoveStartLifeTimeCurve.constant, EngineFlameV6::fix_NormalCircleMoveTime, 0.01f);

    const auto hazeTemplate = ABManager::LoadAsset<engine::SceneTemplate>("gameetc.ab", "EngineFlameDistortMesh");
    ASSERT_TRUE(hazeTemplate);
    engine::GameObject& haze = engine::TemplateInstantiator::Instantiate(*hazeTemplate, nullptr);
    const auto hazeMeshes = haze.GetComponentsInChildren<engine::MeshRenderer>();
    // Fatal when empty, since the loop below would otherwise pass without checking a single mesh.
    ASSERT_FALSE(hazeMeshes.empty());
    for (engine::MeshRenderer* mesh : hazeMeshes)
        EXPECT_EQ(mesh->GetGameObject().GetLayer(), ProjectLayers::kFlame) << "drawn only into the haze mask";
}

TEST_F(BattleEffectsTest, QualityLevelsSwitchTheEngineSettingsAndFrameRates) {
    // The limit lies between these two values: 2000 is still too little for High, 2001 is enough.
    engine::Preferences::SetInt("systemMemorySize", 2000);
    EXPECT_FALSE(QualityController::IsSupportQualityLevel(QualityLevel::High));
    engine::Preferences::SetInt("systemMemorySize", 2001);
    EXPECT_TRUE(QualityController::IsSupportQualityLevel(QualityLevel::High));

    // Forgets the level in force, so that the next call applies its settings even if Low happens
    // to be the current level already.
    QualityController::ResetCache();
    QualityController::ApplyQualityLevel(QualityLevel::Low);
    EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScale, 0.7f);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit, 2);
    EXPECT_FALSE(engine::QualitySettings::anisotropicFiltering);
    EXPECT_EQ(engine::QualitySettings::shadows, engine::ShadowQuality::Disable);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance, 0.0f);
    EXPECT_FALSE(QualityController::EffectEnable());
    // A planted value: applying Low in full would write 2 over it.
    engine::QualitySettings::masterTextureLimit = 5;
    QualityController::ApplyQualityLevel(QualityLevel::Low);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit, 5) << "the current level touches nothing";
    QualityController::ApplyQualityLevel(QualityLevel::High);
    EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScale, 1.0f);
    EXPECT_TRUE(QualityController::ColorGradingEnable());

    FPSController::SetFPSQuality(FPSQuality::Unlimited);
    EXPECT_EQ(engine::QualitySettings::targetFrameRate, 120);
    // At start-up a stored choice other than 30 is applied; a stored 30 is already the setting in
    // force, so the engine keeps its own frame rate.
    FPSController::SetFPSQuality(FPSQuality::FPS_30);
    engine::Preferences::SetInt(FPSController::Key, 1);
    // Planted before each SetUp, so that a rate written by it can be told apart from one left
    // alone.
    engine::QualitySettings::targetFrameRate = -1;
    FPSController::SetUp();
    EXPECT_EQ(engine::QualitySettings::targetFrameRate, 60);
    // Setting the choice also stores it, which is why the SetUp below finds 30 and leaves the
    // frame rate at -1.
    FPSController::SetFPSQuality(FPSQuality::FPS_30);
    engine::QualitySettings::targetFrameRate = -1;
    FPSController::SetUp();
    EXPECT_EQ(engine::QualitySettings::targetFrameRate, -1);
    EXPECT_EQ(FPSController::FPSQuality(), FPSQuality::FPS_30);
    // These settings are static and would carry over into other tests. The frame rate, the scale
    // and the remembered level are put back.
    engine::QualitySettings::targetFrameRate = -1;
    engine::QualitySettings::resolutionScale = 1.0f;
    QualityController::ResetCache();
}

TEST_F(BattleEffectsTest, DebrisFallsFadesAndStops) {
    engine::GameObject& piece = engine::GameObject::Create("Debris");
    engine::GameObject& fire = engine::GameObject::Create("Fire", &piece.GetTransform());
    fire.AddComponent<engine::ParticleSystem>().main.startSize = 2.0f;
    auto& debris = piece.AddComponent<PlaneDebris>();
    debris.StartMove("PlayerPlaneDebris", {2.0f, 10.0f, 0.0f}, true);
    // The checks fall on either side of the turning point at 1.67 s: after 1 s the piece still
    // moves outwards, after 2 s it moves back.
    Seconds(1.0);
    EXPECT_GT(debris.currentSpeed.x, 0.0f);
    Seconds(1.0);
    EXPECT_LT(debris.currentSpeed.x, 0.0f) << "past 1.67 s a piece thrown at 2 drifts back";
    EXPECT_LT(debris.currentSpeed.y, 0.0f) << "and falls";
    // Eight seconds in all, well beyond the roughly five that flight, fading and the last second
    // take together.
    Seconds(6.0);
    EXPECT_FALSE(debris.isMoving) << "about 2 s of fading after its 2 s of flight, then 1 s more";
    // The fade keeps subtracting and is not stopped at zero, so the finished alpha lies below it.
    EXPECT_LT(fire.GetComponent<engine::ParticleSystem>()->main.startColor.color.a, 0.0f);
}

TEST_F(BattleEffectsTest, EveryThrowOfAPieceKeepsItsTemplatesSizeRangeScaled) {
    engine::GameObject& piece = engine::GameObject::Create("Debris");
    engine::GameObject& smoke = engine::GameObject::Create("Smoke", &piece.GetTransform());
    auto& particles = smoke.AddComponent<engine::ParticleSystem>();
    auto& debris = piece.AddComponent<PlaneDebris>();
    // The look is written after the piece has gathered its systems, as a template's look is.
    particles.main.startSize = engine::ParticleCurve::Range(3.0f, 4.0f);
    // Each throw draws a new scale, which must be applied to the template's 3 to 4 and not to the
    // result of the throw before. Two throws at 1.2 in a row would otherwise give 1.44, outside
    // the range allowed.
    for (int throwNumber = 0; throwNumber < 3; ++throwNumber) {
        debris.StartMove("PlaneDebris", {0.0f, 10.0f, 200.0f}, false);
        const engine::ParticleCurve& size = particles.main.startSize;
        ASSERT_EQ(size.mode, engine::CurveMode::TwoConstants) << "throw " << throwNumber;
        // The scale is recovered from the lower end and then required of the upper one: a minimum
        // of 3.6 means 1.2, so the maximum has to be 4.8.
        const float scale = size.constantMin / 3.0f;
        EXPECT_GE(scale, 0.8f);
        EXPECT_LE(scale, 1.2f);
        EXPECT_NEAR(size.constantMax, 4.0f * scale, 1e-4f) << "one scale for both ends, never compounded";
    }
}

TEST_F(BattleEffectsTest, LightningStrikesOnTheFifthTickAndStopsWithTheBattle) {
    engine::GameObject& storm = engine::GameObject::Create("Storm");
    storm.SetActive(false);
    auto& lightning = storm.AddComponent<LightningManager>();
    // Cleared before the storm wakes, so that the strikes run without a bolt template.
    lightning.LightningBoltTemplate.clear();
    storm.SetActive(true);
    double elapsed = 0.0;
    // The limit of 10 s ends the loop even if no strike ever comes, and the checks below then fail
    // instead of the test hanging.
    while (!lightning.IsStriking() && elapsed < 10.0) {
        Frame();
        elapsed += kFrame;
    }
    // A tick a second: the fifth, which strikes, falls some five seconds in.
    EXPECT_GT(elapsed, 4.0);
    EXPECT_LT(elapsed, 6.0);
    EXPECT_EQ(lightning.TickCount(), 5);
    // Right after the strike on tick 5 the next one is already chosen, between 5 and 14 ticks
    // later.
    const int next = lightning.NextLightningTick();
    EXPECT_GE(next, 10);
    EXPECT_LE(next, 19);
    Messenger<>::Broadcast("GameOver");
    EXPECT_FALSE(lightning.IsStriking() && lightning.Intensity() > 1.6f);
    // Long enough to pass the latest possible next strike, 14 ticks of a second each away, so a
    // storm still running would show in the count.
    Seconds(30.0);
    EXPECT_EQ(lightning.TickCount(), 5) << "no tick after the battle ends";
}

// A crash leaves more than the dust or spray of a missile's miss: what a player reads at a glance
// is there in each kind, and the death camera is told where the player's plane went in.
TEST_F(BattleEffectsTest, ACrashLeavesAWreckInFireUnderSmokeOnLandAndAColumnOverFoamAtSea) {
    engine::GameObject& parent = engine::GameObject::Create("Templates");
    // Each case pairs a template's name with the child objects that must be found under it by
    // name.
    const struct {
        const char* kind;
        std::vector<const char*> parts;
    } cases[] = {
        {"PlaneToTerrainCrash", {"Fire", "SmokeColumn", "ShockRing", "PlaneWreck"}},
        {"PlaneToWaterCrash", {"Column", "Crown", "Foam", "Mist"}},
    };
    for (const auto& c : cases) {
        engine::GameObject* effect = BattleEffectTemplates::Make(c.kind, parent.GetTransform());
        ASSERT_NE(effect, nullptr) << c.kind;
        for (const char* part : c.parts)
            EXPECT_NE(effect->GetTransform().Find(part), nullptr) << c.kind << " has its " << part;
    }
    // The wreck is the plane's broken pieces, drawn as meshes, not a cloud.
    engine::GameObject* land = BattleEffectTemplates::Make("PlaneToTerrainCrash", parent.GetTransform());
    const engine::Transform* wreck = land->GetTransform().Find("PlaneWreck");
    ASSERT_NE(wreck, nullptr);
    EXPECT_GE(wreck->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true).size(), 4u);

    engine::GameObject& pools = engine::GameObject::Create("Pools");
    pools.AddComponent<PoolManager>();
    // A frame of zero length lets the new pool manager start without moving time on.
    Frame(0.0);
    // Filled in by the call, and to be read only when the call has returned true.
    engine::Vector3 site;
    EXPECT_FALSE(ExplosionManager::PlayerCrashSite(site)) << "no crash yet";
    // With both flags off this is a crash on land by another plane. The later call with both on is
    // the player's plane going into the sea.
    ExplosionManager::PlaneCrash({10.0f, 5.0f, 20.0f}, false, false);
    // One crash on land draws on two pools: its own effect and the explosion that a missile makes
    // on terrain.
    EXPECT_EQ(PoolManager::Inst()->GetActiveCount("PlaneToTerrainCrashPool"), 1);
    EXPECT_EQ(PoolManager::Inst()->GetActiveCount("MissileToTerrainExplosionPool"), 1) << "the earth thrown up";
    EXPECT_FALSE(ExplosionManager::PlayerCrashSite(site)) << "another plane's crash is not the player's";
    ExplosionManager::PlaneCrash({-40.0f, 0.0f, 300.0f}, true, true);
    EXPECT_EQ(PoolManager::Inst()->GetActiveCount("PlaneToWaterCrashPool"), 1);
    ASSERT_TRUE(ExplosionManager::PlayerCrashSite(site));
    EXPECT_EQ(site, (engine::Vector3{-40.0f, 0.0f, 300.0f}));
    // Once what it left has gone back to its pool the place is no longer shown.
    Seconds(10.0);
    EXPECT_FALSE(ExplosionManager::PlayerCrashSite(site));
}

} // namespace Zarn::testing_flight
