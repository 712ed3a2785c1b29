/*
 * Tests two input field variants: one drops device emoji from typed text, the other scales its
 * graphic while it is pressed. Both tests build their field with the same template helper, inject
 * text or pointer events and then run frames for the change to show.
 */
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/text/custom_input_field.h"
#include "game/ui/widgets/text/scale_input_field.h"
#include "tests/engine/ui/controls_fixture.h"

namespace Zarn::testing {
namespace {

class InputVariantsTest : public engine::testing::ControlsTest {
protected:
    template <typename T>
    T& Field(const char* name, engine::Vector2 at) {
        engine::RectTransform& rect = Box(name, at, {400, 60});
        auto& label = Add<engine::Text>(Child(rect, "Label", {0, 0}, {380, 60}));
        T& field = Add<T>(rect);
        field.textComponent = &label;
        // The box's own image becomes the target graphic, whose transform the scaling test reads.
        field.SetTargetGraphic(rect.GetGameObject().template GetComponent<engine::UIImage>());
        return field;
    }
    void TearDown() override {
        engine::Input::Main().Update(0);
        ControlsTest::TearDown();
    }
};

TEST_F(InputVariantsTest, DeviceEmojiAreDroppedAndTheTextAroundThemKept) {
    auto& field = Field<CustomUI::CustomInputField>("Name", {0, 0});
    Tap({0, 0});
    ASSERT_TRUE(field.IsFocused());
    engine::Input::Main().InjectText("ace\xF0\x9F\x98\x80pilot");
    // The injected text is taken up by this update, so it has to come before the frame in which
    // the field reads it.
    engine::Input::Main().Update(0.02f);
    Frame();
    EXPECT_EQ(field.GetText(), "acepilot");
}

TEST_F(InputVariantsTest, ThePressShrinksTheFieldAndTheReleaseSpringsBack) {
    auto& field = Field<ScaleInputField>("Chat", {0, 0});
    engine::Transform& target = field.GetTargetGraphic()->GetTransform();
    input->InjectPointerDown(0, Screen({0, 0}));
    Frames(10);
    EXPECT_NEAR(target.GetLocalScale().x, 0.9f, 1e-4f);
    input->InjectPointerUp(0, Screen({0, 0}));
    // Three frames are only part of the way back, so just a lower bound is checked, halfway
    // between 0.9 and 1; ten more let the scale settle.
    Frames(3);
    EXPECT_GT(target.GetLocalScale().x, 0.95f); // the release curve overshoots on its way back
    Frames(10);
    EXPECT_NEAR(target.GetLocalScale().x, 1.0f, 1e-4f);
}

} // namespace
} // namespace Zarn::testing
