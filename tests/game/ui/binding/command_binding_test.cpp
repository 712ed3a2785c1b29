/*
 * Counts how often clicks reach a ControlsModel's commands, reading the result from its buys
 * counter and calls list. The fixture tests make a control, run a frame, then let more time pass
 * before the first click, so that the wait after start-up does not swallow it. The last test needs
 * no scene and converts written parameters directly.
 */
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/view_click_bindings.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

TEST_F(ControlsTest, AClickCallsTheCommandAtMostOncePerInterval) {
    auto& click = Control<ViewOnClickBinding, engine::UIImage, engine::Button>("Buy");
    Frame();
    ASSERT_TRUE(click.IsPropertyFound);
    ASSERT_TRUE(click.Button);
    // Clear of the first interval after start-up.
    Frames(30, 0.02);
    // Waits are measured from the last click that counted: the second click comes 0.3 after the
    // first and is dropped, the third comes 0.6 after it and counts. A dropped click therefore
    // does not restart the interval.
    const std::pair<double, int> clicks[] = {{0.0, 1}, {0.3, 1}, {0.3, 2}, {0.6, 3}};
    for (const auto& [wait, buys] : clicks) {
        if (wait > 0)
            Frame(wait);
        click.Button->OnClick().Invoke();
        EXPECT_EQ(model.buys, buys) << "after waiting " << wait;
    }
    click.Block = true;
    // A full second is longer than the waits that let a click through above, so only Block can
    // hold the count at 3.
    Frame(1.0);
    click.Button->OnClick().Invoke();
    EXPECT_EQ(model.buys, 3);
}

TEST_F(ControlsTest, ADoubleClickCallsOnTheSecondOfAPair) {
    auto& twice = Control<ViewDoubleClickBinding, engine::UIImage, engine::Button>("Buy");
    Frame();
    Frames(50, 0.02);
    // Clicks at 0, 0.2 and 0.4: the first two make one call, and the third is left waiting for a
    // partner.
    for (int i = 0; i < 3; ++i) {
        twice.OnClick();
        Frame(0.2);
    }
    EXPECT_EQ(model.buys, 1);
    twice.OnClick();
    EXPECT_EQ(model.buys, 2) << "the third click began a pair that the fourth closed";
}

TEST_F(ControlsTest, ParamsPassTheirTypedValuesAndGivenOnesSurviveARebind) {
    auto& with = Control<ViewOnClickParamsBinding, engine::UIImage, engine::Button>("BuyWith", [](auto& b) {
        b.Params = {{SupportType::Int, "3"},
                    {SupportType::String, "a"},
                    {SupportType::Vector2, "(1,2)"},
                    {SupportType::Float, ""}};
    });
    Frame();
    Frames(30, 0.02);
    with.OnClick();
    ASSERT_EQ(model.calls.size(), 1u);
    const engine::ValueList& args = model.calls[0];
    ASSERT_EQ(args.Count(), 4u);
    EXPECT_EQ(args[0].Get<std::int32_t>(), 3);
    EXPECT_EQ(args[1].Get<std::string>(), "a");
    EXPECT_EQ(args[2].Get<engine::Vector2>(), (engine::Vector2{1, 2}));
    EXPECT_EQ(args[3].Get<float>(), 0.0f);

    // Given values replace the converted ones. If Rebind converted Params again, the next call
    // would start with the integer 3.
    with.SetParams(engine::ValueList{engine::Value("given")});
    with.Rebind();
    Frame(1.0);
    with.OnClick();
    ASSERT_EQ(model.calls.size(), 2u);
    EXPECT_EQ(model.calls[1][0].Get<std::string>(), "given");
}

TEST_F(ControlsTest, WhatAParamsCommandThrowsIsLoggedAndTheClickCarriesOn) {
    auto& with = Control<ViewOnClickParamsBinding, engine::UIImage, engine::Button>(
        "BuyWith", [](auto& b) { b.Params = {{SupportType::String, "boom"}}; });
    Frame();
    Frames(30, 0.02);
    std::vector<std::string> logged;
    const int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Exception)
            logged.push_back(entry.message);
    });
    EXPECT_NO_THROW(with.OnClick());
    // Removed before the first ASSERT, which may leave the test early while the listener still
    // refers to the local vector.
    engine::Log::RemoveListener(listener);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("out of fuel"), std::string::npos);
    EXPECT_NE(logged[0].find("BuyWith"), std::string::npos) << "the binding's object names the context";
}

TEST_F(ControlsTest, CommandsOfTheWrongShapeOrNameStayUnbound) {
    auto& missing = Control<ViewOnClickBinding, engine::UIImage, engine::Button>("Sell");
    auto& func = Control<FuncBinding>("CanBuy");
    Frame();
    EXPECT_FALSE(missing.IsPropertyFound);
    Frames(30, 0.02);
    missing.Click();
    EXPECT_EQ(model.buys, 0);
    ASSERT_TRUE(func.IsPropertyFound);
    // CanBuy is true only while buys is 0, so this also needs the unbound click to have done
    // nothing.
    EXPECT_TRUE(func.Func());
}

TEST(ParamsActionBinding, AnIntegerThatIsNoNumberFailsTheBind) {
    EXPECT_THROW(ParamsActionBinding::Convert({SupportType::Int, "three"}), std::exception);
    EXPECT_THROW(ParamsActionBinding::Convert({SupportType::Float, "one"}), std::exception);
    EXPECT_EQ(ParamsActionBinding::Convert({SupportType::Float, "1.5"}).Get<float>(), 1.5f);
    // Unlike a bad number, vector text that does not fit raises nothing and gives the default
    // vector.
    EXPECT_EQ(ParamsActionBinding::Convert({SupportType::Vector3, "1,2"}).Get<engine::Vector3>(), engine::Vector3{});
}

} // namespace
} // namespace Zarn::testing
