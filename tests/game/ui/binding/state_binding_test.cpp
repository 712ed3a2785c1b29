/*
 * Checks the bindings that turn a flag, a number or an index into the look of a control: alpha,
 * colour, text, position, visibility and whether it takes input. Controls are set up first, one
 * frame binds them and shows the model's current state, and later writes show at once. Several
 * tests put more than one control on the same member, so one write drives them all.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/text_binding.h"
#include "game/ui/binding/view_active_state_bindings.h"
#include "game/ui/binding/view_value_state_bindings.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, StatesShowAsAlphaColourTextAndInteractable) {
    const engine::Color gold{1, 0.8f, 0, 1};
    // The two texts are localised once, when the object is created.
    TextBinding::I18NModifier = [](const std::string& key) { return "<" + key + ">"; };
    auto& alpha = Control<ViewActiveAlphaBinding, engine::CanvasGroup>("Open", [](auto& b) { b.DeactiveAlpha = 0.3f; });
    auto& colour = Control<ViewActiveColorBinding, engine::UIImage>("Open", [&](auto& b) { b.DeactiveColor = gold; });
    // Only the parts between dollar signs go through the modifier: "Shut $Now$!" becomes "Shut
    // <Now>!" and keeps the rest as it is.
    auto& text = Control<ViewActiveTextBinding, engine::Text>("Open", [](auto& b) {
        b.ActiveText = "$Open$";
        b.DeactiveText = "Shut $Now$!";
    });
    auto& button = Control<ViewButtonColorInteractableBinding, engine::UIImage, engine::Button>(
        "Open", [&](auto& b) { b.DeactiveColor = gold; });
    // The modifier is cleared before the first frame, so the bracketed texts below can only have
    // been made at creation. It is also static, and would reach other tests if it stayed set.
    TextBinding::I18NModifier = nullptr;
    auto& place = Control<ViewActiveAnchorPositionBinding>("Open", [](auto& b) { b.DeactivePosition = {5, 6}; });
    Frame();
    // The flag starts false, so the first frame shows the deactive side of each control.
    EXPECT_FLOAT_EQ(alpha.CanvasGroup->GetAlpha(), 0.3f);
    EXPECT_EQ(colour.Graphic->GetColor(), gold);
    EXPECT_EQ(text.Label->GetText(), "Shut <Now>!");
    EXPECT_FALSE(button.Button->IsInteractable());
    EXPECT_EQ(button.Graphic->GetColor(), gold);
    EXPECT_EQ(engine::RectTransform::Of(place.GetGameObject()).GetAnchoredPosition(), (engine::Vector2{5, 6}));

    model.SetOpen(true);
    EXPECT_FLOAT_EQ(alpha.CanvasGroup->GetAlpha(), 1.0f);
    // No active colour was set above, so this is the binding's default.
    EXPECT_EQ(colour.Graphic->GetColor(), engine::Color::White());
    EXPECT_EQ(text.Label->GetText(), "<Open>");
    EXPECT_TRUE(button.Button->IsInteractable());
}

TEST_F(ControlsTest, AControlThatTakesNoTapShowsItsCaptionsDimUntilItIsLiveAgain) {
    const engine::Color dim{0.58f, 0.65f, 0.78f, 1.0f};
    const engine::Color ink{0.93f, 0.96f, 1.0f, 1.0f};
    engine::Text* caption = nullptr;
    auto& claim = Control<ViewInteractableBinding, engine::UIImage, engine::Button>("Open", [&](auto& b) {
        b.DimText = dim;
        engine::GameObject& label = engine::GameObject::Create("Label", &b.GetTransform());
        caption = &label.AddComponent<engine::Text>();
        // This is the colour the binding has to remember before it dims the caption, so it is set
        // before the first frame.
        caption->SetColor(ink);
    });
    Frame();
    EXPECT_FALSE(claim.Selectable->IsInteractable());
    EXPECT_EQ(caption->GetColor(), dim);
    model.SetOpen(true);
    EXPECT_TRUE(claim.Selectable->IsInteractable());
    EXPECT_EQ(caption->GetColor(), ink);
    // Unlit again, and lit again: the caption's own colour comes back each time.
    model.SetOpen(false);
    EXPECT_EQ(caption->GetColor(), dim);
    model.SetOpen(true);
    // If the binding took the caption's colour anew while it was dim, this second return would
    // show the dim colour.
    EXPECT_EQ(caption->GetColor(), ink);
}

TEST_F(ControlsTest, AnUnboundStateShowsTheInvertedDefault) {
    // The model has no such member. The state falls back to false, Invert turns it into true, and
    // the active colour shows.
    auto& colour = Control<ViewActiveColorBinding, engine::UIImage>("Missing", [](auto& b) {
        b.ActiveColor = engine::Color::Red();
        b.DeactiveColor = engine::Color::Blue();
        b.Invert = true;
    });
    Frame();
    EXPECT_EQ(colour.Graphic->GetColor(), engine::Color::Red());
}

TEST_F(ControlsTest, AHiddenGraphicLeavesItsChildrenShown) {
    auto& visible = Control<ViewVisibleBinding, engine::UIImage>("Open");
    engine::GameObject& child = engine::GameObject::Create("Label", &visible.GetTransform());
    engine::Text& label = child.AddComponent<engine::Text>();
    Frame();
    // Only the graphic component is switched off. Deactivating the whole object would have hidden
    // the label below it as well.
    EXPECT_FALSE(visible.Graphic->IsEnabled());
    EXPECT_TRUE(visible.GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(label.IsActiveAndEnabled());
}

TEST_F(ControlsTest, NumbersClampToAnAlphaThatKeepsTheGraphicsColour) {
    const engine::Color teal{0, 0.5f, 0.5f, 1};
    // Built by hand because both alpha bindings sit on one object and follow the same number.
    engine::GameObject& object = engine::GameObject::Create("Ratio", &page->GetTransform());
    object.SetActive(false);
    object.AddComponent<engine::UIImage>().SetColor(teal);
    auto& graphic = object.AddComponent<ViewGraphicAlphaBinding>();
    graphic.Path = "Ratio";
    object.AddComponent<engine::CanvasGroup>();
    auto& group = object.AddComponent<ViewCanvasGroupAlphaBinding>();
    group.Path = "Ratio";
    object.SetActive(true);
    Frame();
    // 1.7 and -0.2 are clamped to 1 and 0, while 0.4 passes unchanged.
    const std::pair<double, float> cases[] = {{1.7, 1.0f}, {-0.2, 0.0f}, {0.4, 0.4f}};
    for (const auto& [value, alpha] : cases) {
        model.SetRatio(value);
        EXPECT_FLOAT_EQ(graphic.Graphic->GetColor().a, alpha) << value;
        // The green part keeps its 0.5, which shows that the binding replaces the alpha and not
        // the whole colour.
        EXPECT_FLOAT_EQ(graphic.Graphic->GetColor().g, 0.5f);
        EXPECT_FLOAT_EQ(group.CanvasGroup->GetAlpha(), alpha);
    }
}

TEST_F(ControlsTest, AnIndexPicksAColourOrALocalisedText) {
    auto& text = Control<ViewIndexActiveTextBinding, engine::Text>("Level", [](auto& b) { b.Texts = {"A", "$B$"}; });
    auto& none = Control<ViewIndexActiveTextBinding, engine::Text>("Level");
    auto& colour = Control<ViewIndexActiveColorBinding, engine::UIImage>(
        "Level", [](auto& b) { b.Colors = {engine::Color::Red(), engine::Color::Green()}; });
    auto& tint = Control<ViewColorBinding, engine::UIImage>("Tint");
    // This control has no texts to pick from, so it is given a known one that must still be there
    // after the index changes.
    none.Label->SetText("as it was");
    Frame();
    // Index 5 is past the end of both two-entry lists, and the last entry is used: "$B$" and
    // green. The text comes out as "B", without its marks.
    model.SetLevel(5);
    EXPECT_EQ(text.Label->GetText(), "B");
    EXPECT_EQ(none.Label->GetText(), "as it was");
    EXPECT_EQ(colour.Graphic->GetColor(), engine::Color::Green());
    model.SetTint(engine::Color::Blue());
    EXPECT_EQ(tint.Graphic->GetColor(), engine::Color::Blue());
}

} // namespace
} // namespace Zarn::testing
