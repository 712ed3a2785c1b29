/*
 * Checks how repeated scenery is culled and gathered for drawing. InstanceObjs holds a visibility
 * flag and a distance band per bounding sphere, and DynamicInstance copies the matrices of the
 * visible spheres into one array per level of detail. CullingGroupData lays the spheres of several
 * kinds out in one index space, and InstanceObjMgr joins these parts to a camera. Culling runs
 * after a frame's hooks, so its findings reach the drawing lists a frame later. The last test
 * covers lightmap slots, which are separate from this.
 */
#include "engine/base/errors.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/game_object.h"
#include "game/battle/scenery/culling_group_data.h"
#include "game/battle/scenery/culling_group_mgr.h"
#include "game/battle/scenery/dynamic_instance.h"
#include "game/battle/scenery/instance_obj_mgr.h"
#include "game/battle/scenery/instance_objs.h"
#include "game/battle/scenery/lightmap_object.h"

#include <gtest/gtest.h>

namespace {

using namespace Zarn;

// A kind with one sphere per band entry, each sphere holding `perSphere` instances.
std::shared_ptr<InstanceObjs> Kind(int spheres, int perSphere) {
    // Each matrix carries its origin in its position: x is the sphere's number and y the
    // instance's number within it. The tests read x to learn which sphere an entry came from.
    auto kind = std::make_shared<InstanceObjs>();
    kind->SphereBoundingData = std::make_shared<SphereBoundingData>();
    for (int i = 0; i < spheres; ++i) {
        kind->SphereBoundingData->Spheres.push_back({{static_cast<float>(i) * 100.0f, 0.0f, 0.0f}, 10.0f});
        InstanceObjData data;
        for (int m = 0; m < perSphere; ++m)
            data.Matrix4X4s.push_back(engine::Matrix4x4::Translate({static_cast<float>(i), static_cast<float>(m), 0}));
        kind->ObjDatas.push_back(std::move(data));
    }
    // Both ends of the range are inclusive, so six spheres give 0 to 5.
    kind->SphereBoundingData->IndexRange = {0, spheres - 1};
    kind->LOD0 = engine::testing::Quad();
    kind->OnEnable();
    return kind;
}

TEST(InstanceObjs, DistanceBandsChooseVisibilityAndDetail) {
    auto kind = Kind(6, 1);
    // The band limit is inclusive: bands 0 to 2 show, 3 and 4 do not, and the unreported -1 lies
    // below the limit. A sphere needs both its visible flag and a band within the limit.
    kind->MinBandIndex = 2;
    // Nothing shows before the culling groups report.
    EXPECT_FALSE(kind->IsVisible(0));
    for (int i = 0; i < 6; ++i)
        kind->SetVisible(i, true);
    // Sphere 5 keeps its unreported band (-1) and is drawn.
    for (int band = 0; band < 5; ++band)
        kind->SetDistanceBandIndex(band, band);
    const bool visible[] = {true, true, true, false, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(kind->IsVisible(i), visible[i]) << "sphere " << i;

    kind->LOD0BandIndex = 1;
    kind->LOD1BandIndex = 3;
    // Bands up to 1 take level 0, bands up to 3 level 1 and those beyond level 2; the unreported
    // -1 of sphere 5 falls to level 0. Spheres 3 and 4 still get a level although they are hidden.
    const int level[] = {0, 0, 1, 1, 2, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(kind->LevelOfDetail(i), level[i]) << "band " << i;
    // These flags cap the level: sphere 4 in band 4 goes from 2 to 1, and then to 0, because
    // MaxUseLOD0 wins while MaxUseLOD1 is still set.
    kind->MaxUseLOD1 = true;
    EXPECT_EQ(kind->LevelOfDetail(4), 1);
    kind->MaxUseLOD0 = true;
    EXPECT_EQ(kind->LevelOfDetail(4), 0);
}

TEST(DynamicInstance, GathersVisibleSpheresByLevelUpToTheArrayLimit) {
    // 1500 instances in sphere order: the level array holds 1022, the first ones.
    auto kind = Kind(3, 500);
    // Reported as 0, 2, 1 on purpose: entry 500 must still come from sphere 1, since gathering
    // goes by sphere index and not by the order of reports.
    kind->SetVisible(0, true);
    kind->SetVisible(2, true);
    kind->SetVisible(1, true);
    DynamicInstance drawing(kind);
    engine::Camera camera;
    drawing.OnUpdate(true, camera, false);
    EXPECT_EQ(drawing.CountAt(0), DynamicInstance::MaxLenght);
    EXPECT_EQ(drawing.MatricesAt(0)[500].GetPosition().x, 1.0f);
    // Spheres 0 and 1 fill entries 0 to 999, which leaves 22 places for sphere 2; its other 478
    // instances are dropped.
    EXPECT_EQ(drawing.MatricesAt(0)[1021].GetPosition().x, 2.0f);

    // Bands 4 and beyond want level 2, which a kind without that mesh does not have: not drawn.
    kind->LOD0BandIndex = 1;
    kind->LOD1BandIndex = 3;
    kind->LOD1 = engine::testing::Quad();
    DynamicInstance levels(kind);
    // Sphere 0 goes to level 1 and sphere 2 to level 0, 500 each. Sphere 1 wants level 2 and its
    // 500 instances are not moved to another level.
    kind->SetDistanceBandIndex(0, 2);
    kind->SetDistanceBandIndex(1, 4);
    kind->SetDistanceBandIndex(2, 0);
    levels.OnUpdate(true, camera, false);
    EXPECT_EQ(levels.CountAt(0), 500);
    EXPECT_EQ(levels.CountAt(1), 500);
    EXPECT_EQ(levels.CountAt(2), 0);
    // Without a change the lists stay as they were.
    kind->SetVisible(2, false);
    // Sphere 2 has just been hidden, yet its 500 stay listed: the first argument must be true for
    // the lists to be rebuilt.
    levels.OnUpdate(false, camera, false);
    EXPECT_EQ(levels.CountAt(0), 500);
}

// Frames as the game runs them: the frame's hooks, then the culling that the drawing stage does.
class CullingGroupTest : public engine::testing::RenderTest {
protected:
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frame();
            engine::Graphics::Cull();
        }
    }
};

TEST_F(CullingGroupTest, SharedSpheresRegisterOnceAndRangesFollowOn) {
    auto first = Kind(3, 1);
    // The copy shares the first kind's sphere data through its pointer, so the total is 3 + 2 = 5
    // and not 8. The third kind's own range of 0 to 1 is rewritten to 3 to 4.
    auto second = std::make_shared<InstanceObjs>(*first);
    auto third = Kind(2, 1);
    auto& data = engine::GameObject::Create("Groups").AddComponent<CullingGroupData>();
    data.Add({first, second, third});
    EXPECT_EQ(data.BoundingSphereCount(), 5);
    EXPECT_EQ(first->SphereBoundingData->IndexRange.From, 0);
    EXPECT_EQ(first->SphereBoundingData->IndexRange.To, 2);
    EXPECT_EQ(second->SphereBoundingData.get(), first->SphereBoundingData.get());
    EXPECT_EQ(third->SphereBoundingData->IndexRange.From, 3);
    EXPECT_EQ(third->SphereBoundingData->IndexRange.To, 4);
    EXPECT_THROW(data.AddSphere({}), engine::ArgumentError);
}

TEST_F(CullingGroupTest, TheManagerDrawsWhatTheCameraSeesAfterEachChange) {
    engine::Camera& eye = engine::testing::MakeCamera({0, 0, -50});
    auto kind = Kind(2, 3);
    // From the camera at z -50, sphere 0 is 50 away and sphere 1 is 450 away behind it. These fall
    // under the first and second distances, 100 and 1000, so direction and not range decides what
    // is seen.
    kind->SphereBoundingData->Spheres[1].Center = {0, 0, -500};
    auto list = std::make_shared<AbstractInstanceObjsList>();
    list->Objs = {kind};
    list->DistanceAndColor = {{100.0f, {}}, {1000.0f, {}}};
    auto& manager = engine::GameObject::Create("Scenery").AddComponent<InstanceObjMgr>();
    manager.ObjsList = {list};
    manager.Camera = &eye;
    Step();
    ASSERT_TRUE(manager.Inited);
    ASSERT_EQ(manager.DynamicInstanceCount(), 1);
    ASSERT_TRUE(CullingGroupMgr::Exist());
    // The test never creates this object; it appears during the manager's first frame.
    EXPECT_EQ(CullingGroupMgr::Inst()->GetGameObject().GetName(), "CullingGroupMgr");
    // The sphere in front is seen, the one behind the camera is not.
    auto* drawing = static_cast<DynamicInstance*>(manager.DynamicInstanceAt(0));
    EXPECT_TRUE(kind->IsVisible(0));
    EXPECT_FALSE(kind->IsVisible(1));
    // The first step's culling came after its hooks, so the visible sphere's three matrices are
    // gathered only in this second frame. The change is then used up and StateChanged is false.
    Step();
    EXPECT_EQ(drawing->CountAt(0), 3);
    EXPECT_FALSE(manager.StateChanged());

    // The camera turns around: the groups follow the manager's new camera.
    engine::Camera& back = engine::testing::MakeCamera({0, 0, -50}, engine::Quaternion::Euler(0, 180, 0), "Back");
    manager.ChangeCamera(&back);
    // One step culls with the new camera and the next gathers. The count is 3 before and after, so
    // the x of 1 is what proves the list now holds sphere 1.
    Step(2);
    EXPECT_FALSE(kind->IsVisible(0));
    EXPECT_TRUE(kind->IsVisible(1));
    EXPECT_EQ(drawing->CountAt(0), 3);
    EXPECT_EQ(drawing->MatricesAt(0)[0].GetPosition().x, 1.0f);
    EXPECT_EQ(manager.FindObjs("missing"), nullptr);
}

TEST_F(CullingGroupTest, ALightmapObjectTakesTheSlotOfItsSceneOnly) {
    engine::GameObject& object = engine::GameObject::Create("Rock");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto& baked = object.AddComponent<LightmapObject>();
    baked.MeshRenderer = &renderer;
    // Only slot 5 is baked. A scene name that finds no entry leaves the renderer at its index of
    // -1; the matching one sets both the index and the scale and offset.
    baked.LightmapDatas[5] = {{0.5f, 0.5f, 0.25f, 0.0f}, 3};
    baked.Apply("HL");
    EXPECT_EQ(renderer.lightmapIndex, -1);
    baked.Apply("雪原");
    EXPECT_EQ(renderer.lightmapIndex, 3);
    EXPECT_EQ(renderer.lightmapScaleOffset.z, 0.25f);
}

} // namespace
