/*
 * Checks that tapping an equipment tab turns the hangar camera to the matching part without
 * changing its distance. The fixture nests three transforms, gives them to ViewControl and sets a
 * starting distance. Tests then broadcast MSG_TapEquipmentSubtab, let frames run until the tween
 * is over and read the angles back from the transforms.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/base/messenger.h"
#include "game/hangar/camera/view_control.h"
#include "game/planes/equipment/equipment_type.h"
#include "tests/engine/scene/scene_fixture.h"

#include <cmath>

namespace Zarn {
namespace {

/// The hangar camera rig: yaw, then tilt, then the distance along the view.
class EquipmentAimTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject& rig = engine::GameObject::Create("Rig");
        engine::GameObject& tilt = engine::GameObject::Create("Tilt");
        engine::GameObject& distance = engine::GameObject::Create("Distance");
        tilt.GetTransform().SetParent(&rig.GetTransform());
        distance.GetTransform().SetParent(&tilt.GetTransform());
        view = &rig.AddComponent<ViewControl>();
        view->rotateTrans = engine::Ref<engine::Transform>(rig.GetTransform());
        view->tiltTrans = engine::Ref<engine::Transform>(tilt.GetTransform());
        view->distanceTrans = engine::Ref<engine::Transform>(distance.GetTransform());
        // Lets the new component run for two frames before its pose is reset and its distance set.
        Frames(2);
        view->ResetToInitPosAndRot();
        // Within the close-up's zoom limits, which hold once the camera is focused.
        view->SetViewDistance(-18.0f, 0.0f);
    }
    // Brings an angle into the range from 0 to 360, so that -150 and 210 compare equal: (-150 +
    // 720) mod 360 = 210. Adding 720 keeps the operand of fmod from going negative for angles down
    // to -720.
    static float Angle(float degrees) { return std::fmod(degrees + 720.0f, 360.0f); }
    float Tilt() const { return Angle(view->tiltTrans->GetLocalEulerAngles().x); }
    float Yaw() const { return Angle(view->rotateTrans->GetLocalEulerAngles().y); }
    // The camera sits at a negative z, so -18 reads as 18.
    float Distance() const { return std::fabs(view->distanceTrans->GetLocalPosition().z); }

    ViewControl* view = nullptr;
};

TEST_F(EquipmentAimTest, AKindTabTurnsTheCameraToItsPartAtTheSameDistance) {
    struct Case {
        EquipmentType type;
        float tilt, yaw;
    };
    for (const Case& c : {Case{EquipmentType::armor, 35.0f, -150.0f}, Case{EquipmentType::engine, 4.0f, -175.0f},
                          Case{EquipmentType::crane, 0.0f, 60.0f}, Case{EquipmentType::radar, 10.0f, -15.0f}}) {
        // Measured anew in each round, since a case starts from the pose in which the last one
        // ended.
        const float distance = Distance();
        Messenger<EquipmentType>::Broadcast("MSG_TapEquipmentSubtab", c.type);
        EXPECT_TRUE(view->IsTweening());
        Frames(40);
        EXPECT_FALSE(view->IsTweening());
        EXPECT_EQ(view->Status(), ViewStatus::Focused);
        EXPECT_NEAR(Tilt(), Angle(c.tilt), 0.1f) << static_cast<int>(c.type);
        EXPECT_NEAR(Yaw(), Angle(c.yaw), 0.1f) << static_cast<int>(c.type);
        EXPECT_NEAR(Distance(), distance, 0.01f) << "the camera keeps its distance";
    }

    // No kind keeps the angles the camera has.
    const float tilt = Tilt(), yaw = Yaw();
    Messenger<EquipmentType>::Broadcast("MSG_TapEquipmentSubtab", EquipmentType::none);
    Frames(40);
    EXPECT_NEAR(Tilt(), tilt, 0.1f);
    EXPECT_NEAR(Yaw(), yaw, 0.1f);
}

} // namespace
} // namespace Zarn
