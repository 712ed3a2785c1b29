/*
 * Checks that the dressing of one plane model can be carried over to another by matching parts on
 * their path below the root. The two trees share their part names, but the target also has a twin,
 * a part without a renderer and an inactive part. Both transforms must be set on the helper before
 * its single CloneComponent call, which works on the pair and then lets go of both.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/flight/rotate_wing.h"
#include "game/planes/appearance/plane_model_helper.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using Zarn::PlaneModelHelper;

class PlaneModelHelperTest : public SceneTest {};

GameObject& Part(const char* name, GameObject& parent) {
    return GameObject::Create(name, &parent.GetTransform());
}

TEST_F(PlaneModelHelperTest, CopiesMaterialsSwingWingsAndTheRootByPath) {
    auto paint = std::make_shared<engine::Material>(nullptr);
    GameObject& source = GameObject::Create("F_X01");
    source.GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});
    GameObject& body = Part("Body", source);
    Part("WingL", body).AddComponent<engine::MeshRenderer>().SetSharedMaterial(paint);
    Part("Fin", body).AddComponent<engine::MeshRenderer>().SetSharedMaterial(paint);
    Part("Pivot", body).AddComponent<Zarn::RotateWing>().isLeft = false;

    GameObject& target = GameObject::Create("Export");
    GameObject& targetBody = Part("Body", target);
    auto& first = Part("WingL", targetBody).AddComponent<engine::MeshRenderer>();
    // Same name and same parent, so both renderers have the path /Body/WingL and the first one
    // made is the one that gets the paint.
    auto& twin = Part("WingL", targetBody).AddComponent<engine::MeshRenderer>();
    Part("Fin", targetBody); // no renderer: nothing to copy onto
    // Has no RotateWing of its own, so the copy has to add the component as well as set isLeft.
    GameObject& pivot = Part("Pivot", targetBody);
    GameObject& hidden = Part("Hidden", targetBody);
    hidden.SetActive(false);

    auto& helper = GameObject::Create("Helper").AddComponent<PlaneModelHelper>();
    helper.sourceTrans = &source.GetTransform();
    helper.targetTrans = &target.GetTransform();
    helper.CloneComponent();

    // The path leaves out the root's own name. That is why parts match although the roots are
    // called F_X01 and Export.
    EXPECT_EQ(PlaneModelHelper::GetPath(first.GetTransform(), &target.GetTransform()), "/Body/WingL");
    EXPECT_EQ(first.SharedMaterial(), paint);
    EXPECT_EQ(twin.SharedMaterial(), nullptr) << "only the first part of a path is matched";
    ASSERT_NE(pivot.GetComponent<Zarn::RotateWing>(), nullptr);
    EXPECT_FALSE(pivot.GetComponent<Zarn::RotateWing>()->isLeft);
    EXPECT_EQ(target.GetName(), "F_X01");
    EXPECT_FLOAT_EQ(target.GetTransform().GetLocalScale().x, 1.2f);
    // Inactive parts are not listed; the models are forgotten after the run.
    for (const auto& [part, path] : helper.targetDetail)
        EXPECT_NE(path, "/Body/Hidden");
    // Equal to the source's five parts, the root included: the twin adds no sixth match.
    EXPECT_EQ(helper.matchList.size(), 5u);
    EXPECT_FALSE(static_cast<bool>(helper.sourceTrans));
    EXPECT_FALSE(static_cast<bool>(helper.targetTrans));
}

} // namespace
