/*
 * Checks the mesh of a radar-style chart and the sizing of a progress bar. The chart tests set
 * percents, then have the probe populate a fresh vertex helper and read it back: vertex 0 is the
 * centre and vertex k is the tip of spoke k. The animation test steps frames by hand and watches
 * the percents and the colour's alpha rise together. The bar test uses one bar throughout, so each
 * step starts from the size and value the step before left behind.
 */
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/vertex_helper.h"
#include "game/ui/binding/property.h"
#include "game/ui/widgets/effects/dimension_image.h"
#include "game/ui/widgets/effects/progress_bar.h"
#include "tests/engine/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zarn {
namespace {

using engine::RectTransform;
using engine::Vector2;

/// Reads the chart's mesh as the canvas would get it.
class ChartProbe : public DimensionImage {
public:
    engine::VertexHelper Mesh() {
        engine::VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }
};

class ValueWidgetsTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = &MakeCanvas();
    }
    ChartProbe& Chart(int dimension, int startAngle, Vector2 size = {200, 200}) {
        RectTransform& rect = Child(canvas->GetRectTransform(), "Chart", {0, 0}, size);
        auto& chart = Add<ChartProbe>(rect);
        chart.texture = engine::Texture2D::White();
        chart.dimension = dimension;
        chart.startAngle = startAngle;
        return chart;
    }
    // The position's direction in degrees, 0 up to 360. atan2 gives negative angles below the x
    // axis, so these are shifted by a full turn: the hexagon's fourth spoke comes back as -150 and
    // is read as 210.
    static float AngleOf(const engine::UIVertex& v) {
        float a = std::atan2(v.position.y, v.position.x) * 57.29578f;
        return a < 0 ? a + 360 : a;
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(ValueWidgetsTest, HexagonCornersTouchTheSidesAndTheFanCloses) {
    ChartProbe& chart = Chart(6, 30);
    chart.SetPercents(std::vector<float>(6, 1.0f));
    // Half the width is 100, and a first spoke at 30 degrees needs 100 / cos 30° = 115.47 to put
    // its tip on the side, at (100, 57.735).
    EXPECT_NEAR(chart.Radius(), 115.47f, 0.01f);
    const engine::VertexHelper mesh = chart.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 7);
    EXPECT_NEAR(mesh.Vertices()[1].position.x, 100, 1e-3);
    EXPECT_NEAR(mesh.Vertices()[1].position.y, 57.735f, 1e-3);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(AngleOf(mesh.Vertices()[static_cast<std::size_t>(i + 1)]), 30 + 60 * i, 1e-3);
    EXPECT_EQ(mesh.Vertices()[0].uv0, (Vector2{0.5f, 0.5f}));
    EXPECT_NEAR(mesh.Vertices()[1].uv0.x, 0.5f + 0.5f * std::cos(0.5236f), 1e-3) << "texture follows the spoke";
    ASSERT_EQ(mesh.CurrentIndexCount(), 18);
    const auto& idx = mesh.Indices();
    EXPECT_EQ((std::array{idx[15], idx[16], idx[17]}), (std::array<std::uint32_t, 3>{0, 6, 1})) << "closing triangle";
}

TEST_F(ValueWidgetsTest, SpokesStepByWholeDegreesAndRightAnglesUseTheHeight) {
    ChartProbe& seven = Chart(7, 90, {200, 300});
    seven.SetPercents(std::vector<float>(7, 1.0f));
    EXPECT_FLOAT_EQ(seven.Radius(), 150) << "a right-angle start uses half the height";
    const engine::VertexHelper mesh = seven.Mesh();
    // 360 / 7 is 51.43, cut to 51. Six steps of 51 add up to 306, so the seventh spoke stands at
    // 396, read as 36, and the gap back to the first at 90 is 54.
    EXPECT_NEAR(AngleOf(mesh.Vertices()[2]) - AngleOf(mesh.Vertices()[1]), 51, 1e-3);
    EXPECT_NEAR(AngleOf(mesh.Vertices()[1]) - AngleOf(mesh.Vertices()[7]), 54, 1e-3) << "the last gap";
}

TEST_F(ValueWidgetsTest, AShortArrayCountsItsMissingValuesAsZero) {
    ChartProbe& chart = Chart(6, 30);
    chart.SetPercents(std::vector<float>{1.0f, 0.5f});
    ASSERT_EQ(chart.percents.size(), 6u);
    EXPECT_FLOAT_EQ(chart.percents[1], 0.5f);
    const engine::VertexHelper mesh = chart.Mesh();
    // Spoke i reads percents[i - 1], so vertices 3 to 6 belong to the four values the array left
    // out.
    for (std::size_t i = 3; i <= 6; ++i)
        EXPECT_EQ(mesh.Vertices()[i].position, (engine::Vector3{0, 0, 0})) << "spoke " << i << " is empty";
}

TEST_F(ValueWidgetsTest, AnimatedValuesGrowFromTheCentreWhileFadingIn) {
    ChartProbe& chart = Chart(3, 30);
    chart.useAnim = true;
    chart.SetPercents(std::vector<float>{1, 1, 1});
    EXPECT_FLOAT_EQ(chart.GetColor().a, 0);
    // 0.24 seconds, which lands between start and end; the loose bounds below keep the test free
    // of the exact easing curve.
    Frames(12, 0.02);
    EXPECT_GT(chart.percents[0], 0.05f);
    EXPECT_LT(chart.percents[0], 0.95f);
    // A new array mid-way finishes the old one at once, then grows anew.
    chart.SetPercents(std::vector<float>{0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(chart.GetColor().a, 0);
    Frames(40, 0.02);
    EXPECT_FALSE(chart.IsAnimating());
    EXPECT_FLOAT_EQ(chart.percents[2], 0.5f);
    EXPECT_FLOAT_EQ(chart.GetColor().a, 1);
}

TEST_F(ValueWidgetsTest, ProgressBarShrinksAnImageOrFillsAFilledOne) {
    RectTransform& rect = Child(canvas->GetRectTransform(), "Bar", {0, 0}, {300, 20});
    auto& image = Add<engine::UIImage>(rect);
    auto& bar = Add<ProgressBar>(rect);
    EXPECT_EQ(bar.Size, (Vector2{300, 20})) << "the full size comes from the layout";
    bar.SetValue(0.25f);
    EXPECT_EQ(rect.GetSizeDelta(), (Vector2{75, 20}));
    // A size the bar would not produce itself, so any write by the next call would show.
    rect.SetSizeDelta({1, 1});
    bar.SetValue(0.25f);
    EXPECT_EQ(rect.GetSizeDelta(), (Vector2{1, 1})) << "an equal value changes nothing";
    bar.Direction = ProgressBarDirection::Vertival;
    // The last write left the rect at 1 by 1, yet a full bar comes out as 300 by 20: the result is
    // built from Size, not from the rect's current size.
    bar.SetValue(1.7f);
    EXPECT_FLOAT_EQ(bar.GetValue(), 1.0f);
    EXPECT_EQ(rect.GetSizeDelta(), (Vector2{300, 20}));

    image.SetType(engine::UIImage::Type::Filled);
    // The value has to differ from the 1.0 held now, since an equal one is skipped before the
    // image is touched.
    bar.SetValue(0.25f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.25f);
}

} // namespace
} // namespace Zarn
