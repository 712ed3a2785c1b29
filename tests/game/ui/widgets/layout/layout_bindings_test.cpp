/*
 * Checks two bindings that pass a model value to a widget: a flag that turns a button's press
 * animation on, and a number that picks a gradient from a list. The widgets are created inside the
 * setup callback and kept by pointer, so the tests can read them after the model changes.
 */
#include "engine/device/paths.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/widgets/layout/active_custom_button_tween_binding.h"
#include "game/ui/widgets/layout/custom_button.h"
#include "game/ui/widgets/layout/direction_gradient_color.h"
#include "game/ui/widgets/layout/index_direction_gradient_color_binding.h"
#include "support/temp_folder.h"
#include "tests/game/ui/binding/binding_fixture.h"

namespace Zarn::testing {
namespace {

class LayoutBindingsTest : public BindingTest {
protected:
    void TearDown() override {
        // The base fixture is torn down before the tables are unloaded.
        BindingTest::TearDown();
        CfgDataCollection::UnloadAll();
    }
    // Points the content folder at the build's content for the whole test. As a member it is set
    // before SetUp and lasts until after TearDown.
    testing_support::ScopedEnv _content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(LayoutBindingsTest, AModelSwitchesAButtonsPressAnimation) {
    Zarn::CustomUI::CustomButton* button = nullptr;
    Bound<UIBindingExtend::ActiveCustomButtonTweenBinding>("Open", [&button](auto& binding) {
        button = &binding.GetGameObject().template AddComponent<Zarn::CustomUI::CustomButton>();
    });
    Frame();
    EXPECT_FALSE(button->hasTween);
    model.SetOpen(true);
    EXPECT_TRUE(button->hasTween);
}

TEST_F(LayoutBindingsTest, AnIndexPicksAGradientHeldToTheListsEnds) {
    DirectionGradientColor* gradient = nullptr;
    std::vector<std::shared_ptr<DirectionGradientColorData>> datas;
    for (int i = 0; i < 3; ++i)
        datas.push_back(std::make_shared<DirectionGradientColorData>());
    Bound<IndexDirectionGradientColorBinding>("Ratio", [&](auto& binding) {
        gradient = &binding.GetGameObject().template AddComponent<DirectionGradientColor>();
        binding.ColorDatas = datas;
    });
    Frame();
    struct Case {
        float ratio;
        std::size_t picked;
    };
    // With three entries, -1 is held to index 0 and 9 to index 2, while 2.7 and 1.2 pick 2 and 1.
    // Neighbouring cases pick different entries, so each step has to change the gradient.
    for (const Case& c : {Case{2.7f, 2}, Case{-1, 0}, Case{9, 2}, Case{1.2f, 1}}) {
        model.SetRatio(c.ratio);
        EXPECT_EQ(gradient->ColorData, datas[c.picked]) << c.ratio;
    }
}

} // namespace
} // namespace Zarn::testing
