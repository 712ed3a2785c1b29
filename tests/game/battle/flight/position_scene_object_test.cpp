/*
 * Hand-builds a plane whose mounts sit beside an airframe holding markers of the same names, runs
 * PositionPlane once, then checks the moved mounts, the renamed airframe, the logged gaps and the
 * nozzle petals wired into TailpipeControl.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/flight/position_scene_object.h"
#include "game/battle/flight/tailpipe_control.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class PositionSceneObjectTest : public SceneTest {};

GameObject& Part(const char* name, GameObject& parent, engine::Vector3 position = {}) {
    GameObject& part = GameObject::Create(name, &parent.GetTransform());
    part.GetTransform().SetPosition(position);
    return part;
}

TEST_F(PositionSceneObjectTest, MountsMoveOntoTheAirframesMarkersAndNozzlesAreWired) {
    GameObject& plane = GameObject::Create("F_X01");
    GameObject& tl = Part("TL", plane);
    GameObject& ml0 = Part("ML0", plane);
    GameObject& airframe = Part("Raw", plane);
    Part("TL", airframe, {-5, 0, -1});
    Part("ML0", airframe, {-2, -0.5f, 0.5f});
    GameObject& left = Part("VNL1", airframe);
    GameObject& leftPetal = Part("Petal", left);
    GameObject& centre = Part("VN2", airframe);
    GameObject& centrePetal = Part("Petal", centre);
    // A petal under a nozzle name with no slot of its own: the l3 and r1 checks below show that it
    // is not wired there.
    Part("Petal", Part("VNX", airframe));

    auto& tool = plane.AddComponent<Zarn::PositionSceneObject>();
    tool.Airframe = &airframe;
    // The capture has to stand before PositionPlane runs. The plane was given no TR or MR1 child,
    // which is what the two warnings report.
    engine::LogCapture log;
    tool.PositionPlane();

    EXPECT_FLOAT_EQ(tl.GetTransform().GetPosition().x, -5.0f);
    EXPECT_FLOAT_EQ(ml0.GetTransform().GetPosition().y, -0.5f);
    EXPECT_EQ(airframe.GetName(), "Airframe");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "TR is null"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "MR1 is null"));
    const auto* nozzles = airframe.GetComponent<Zarn::TailpipeControl>();
    ASSERT_NE(nozzles, nullptr);
    // A slot holds the transform of the nozzle's Petal child, not the nozzle's own.
    EXPECT_EQ(nozzles->l1.Get(), &leftPetal.GetTransform());
    EXPECT_EQ(nozzles->l2.Get(), &centrePetal.GetTransform());
    EXPECT_FALSE(static_cast<bool>(nozzles->l3));
    EXPECT_FALSE(static_cast<bool>(nozzles->r1));
}

} // namespace
