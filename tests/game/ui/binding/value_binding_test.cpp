/*
 * Exercises the conversions between model properties and the booleans, numbers, texts and vectors
 * that bindings work with. Recording bindings keep a list of the values applied to them, so a test
 * can check how often an update arrived as well as what it held. The usual order is to configure a
 * binding, run a frame to bind it, then write to the model and look at the list. The conversion
 * helpers are also called directly on bare properties, without a scene.
 */
#include "engine/base/log.h"
#include "game/ui/binding/active_binding.h"
#include "game/ui/binding/base_binding.h"
#include "game/ui/binding/binding_utils.h"
#include "tests/game/ui/binding/binding_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

using Check = BooleanBinding::CHECK_TYPE;

TEST_F(BindingTest, BooleanChecksReadTheirOwnKindsOfProperty) {
    struct Case {
        const char* path;
        Check check;
        double reference;
        bool expected;
    };
    model.SetPrice(6);
    // For BitTrue the reference is a bit number that wraps at 32: 33 means bit 1. The price 6 is
    // binary 110, so bit 1 is set and bit 0 is clear. The comparisons are strict, so 6 is not less
    // than 6.
    const Case cases[] = {
        {"Open", Check::Boolean, 0, false},
        {"Price", Check::IsEven, 0, true},
        {"Ratio", Check::IsEven, 0, true}, // a float is not read: the default
        {"Price", Check::EqualToReference, 6, true},
        {"Price", Check::GreaterThanReference, 5, true},
        {"Title", Check::GreaterThanReference, -1, true}, // a text reads as 0
        {"Price", Check::LessThanReference, 6, false},
        {"Price", Check::BitTrue, 33, true}, // bit 1 of 6
        {"Price", Check::BitTrue, 0, false},
        {"Missing", Check::Boolean, 0, true}, // nothing bound: the default
    };
    std::vector<RecordingBoolBinding*> bindings;
    for (const Case& c : cases) {
        RecordingBoolBinding& binding = Bound<RecordingBoolBinding>(c.path);
        binding.CheckType = c.check;
        binding.Reference = c.reference;
        // With a default of true, an expected false can only come from a property that was really
        // read.
        binding.DefaultValue = true;
        bindings.push_back(&binding);
    }
    Frame();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // A single entry shows that binding applies the value once; the assert also guards the
        // index below.
        ASSERT_EQ(bindings[i]->applied.size(), 1u) << cases[i].path;
        EXPECT_EQ(bindings[i]->applied[0], cases[i].expected) << "case " << i;
    }
}

TEST_F(BindingTest, BetweenAndTheSignBit) {
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int literal.
    model.SetPrice(-2147483647 - 1);
    RecordingBoolBinding& sign = Bound<RecordingBoolBinding>("Price");
    sign.CheckType = Check::BitTrue;
    sign.Reference = 31;
    RecordingBoolBinding& between = Bound<RecordingBoolBinding>("Ratio");
    between.CheckType = Check::Between;
    between.ReferenceMin = 0.5;
    between.ReferenceMax = 1.0;
    Frame();
    model.SetRatio(0.5f);
    model.SetRatio(0.75f);
    model.SetRatio(1.0f);
    EXPECT_EQ(sign.applied, std::vector<bool>{false});
    // The first entry comes from binding in the frame, the other three from the writes. Both
    // bounds are exclusive: 0.5 and 1.0 fail, 0.75 passes.
    EXPECT_EQ(between.applied, (std::vector<bool>{false, false, true, false}));
}

TEST_F(BindingTest, AnActiveBindingShowsItsObjectAgainAfterHidingIt) {
    // The binding sits on the very object it hides, so if hiding ended its subscription nothing
    // would show the object again.
    ActiveBinding& active = Bound<ActiveBinding>("Open");
    Frame();
    EXPECT_FALSE(active.GetGameObject().IsActiveSelf());
    model.SetOpen(true);
    EXPECT_TRUE(active.GetGameObject().IsActiveSelf()) << "it stayed subscribed while hidden";
}

TEST_F(BindingTest, ABindingOnAHiddenObjectIsBoundWithItsPage) {
    engine::GameObject& panel = engine::GameObject::Create("Panel", &page->GetTransform());
    ActiveBinding& active = Bound<ActiveBinding>("Open", &panel);
    // Hidden before the first frame, so the binding cannot rely on its own object being active to
    // get bound.
    active.GetGameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(active.Binded);
    model.SetOpen(true);
    EXPECT_TRUE(active.GetGameObject().IsActiveSelf());
}

TEST_F(BindingTest, NumericWritesConvertToThePropertysOwnType) {
    RecordingNumberBinding& price = Bound<RecordingNumberBinding>("Price");
    Frame();
    struct Case {
        double written;
        int stored;
    };
    // Fractions are cut towards zero, and a number too large for an int is stored as 0. The write
    // before it left -2, so that 0 is not a leftover.
    for (const Case c : {Case{2.9, 2}, Case{-2.9, -2}, Case{1e12, 0}}) {
        price.SetValue(c.written);
        EXPECT_EQ(model.Price(), c.stored) << c.written;
    }
    EXPECT_EQ(price.applied, std::vector<double>{120}) << "its own writes do not come back";
    ShortProperty small;
    // A short keeps the low 16 bits instead: 70000 - 65536 = 4464.
    BaseBinding::SetNumericValue(&small, 70000.0);
    EXPECT_EQ(small.Value, 4464);
    // A bool counts as neither number nor text: it reads as 0 and as no value.
    BoolProperty flag;
    EXPECT_EQ(BaseBinding::GetNumericValue(&flag), 0.0);
    EXPECT_TRUE(BaseBinding::GetTextValue(&flag).IsNone());
}

TEST(ConversionTest, TextWritesParseOrChangeNothing) {
    IntProperty number(5);
    // The whole text must parse, so leading digits are not enough; surrounding blanks are
    // accepted.
    BaseBinding::SetTextValue(&number, "12abc");
    EXPECT_EQ(number.Value, 5);
    BaseBinding::SetTextValue(&number, " -7 ");
    EXPECT_EQ(number.Value, -7);
    ByteProperty byte(1);
    // 300 is beyond a byte's 255. A text write out of range is refused, where the numeric write to
    // a short wraps.
    BaseBinding::SetTextValue(&byte, "300");
    EXPECT_EQ(byte.Value, 1);
    DoubleProperty real;
    BaseBinding::SetTextValue(&real, "1,234.5");
    EXPECT_EQ(real.Value, 1234.5);
    // Reading for text keeps the property's own type, which leaves number formats such as N0
    // something to work on.
    EXPECT_EQ(BaseBinding::GetTextValue(&byte).Type(), engine::ValueType::UInt8);
}

TEST(ConversionTest, VectorsFromText) {
    // Brackets and blanks are optional. A wrong number of parts gives the zero vector, while a
    // part that cannot be read becomes 0 and the others are kept.
    EXPECT_EQ(Utils::StrToVector2("(1.5, 2)"), (engine::Vector2{1.5f, 2}));
    EXPECT_EQ(Utils::StrToVector2("1,2,3"), (engine::Vector2{}));
    EXPECT_EQ(Utils::StrToVector2("(a,2)"), (engine::Vector2{0, 2}));
    EXPECT_EQ(Utils::StrToVector3("1,2,3"), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(Utils::StrToVector4(""), (engine::Vector4{}));
}

TEST_F(BindingTest, DisplayHierarchyJoinsNamesWithBackslashes) {
    engine::GameObject& b = engine::GameObject::Create("B", &page->GetTransform());
    engine::GameObject& c = engine::GameObject::Create("C", &b.GetTransform());
    EXPECT_EQ(Utils::GetDisplayHierarchy(&c.GetTransform()), "Page\\B\\C");
    EXPECT_EQ(Utils::GetDisplayHierarchy(nullptr), "null");
}

TEST_F(BindingTest, CustomBoundsFollowTheirPropertiesAndEqualBoundsGiveZero) {
    RecordingBoundsBinding& bounded = Bound<RecordingBoundsBinding>("Price");
    bounded.MaxPath = "Stock";
    bounded.Min = 0;
    Frame();
    // The stock starts at 3, so (120 - 0) / (3 - 0) = 40: the rate is not clamped to 1.
    EXPECT_EQ(bounded.applied, std::vector<double>{40}) << "120 of 0..3";
    model.StockProperty().SetValue(240);
    EXPECT_EQ(bounded.applied.back(), 0.5) << "a bound's change redraws";
    // The way back uses the same bounds: 0 + 0.25 * (240 - 0) = 60.
    bounded.SetCustomBoundsNumericValue(0.25);
    EXPECT_EQ(model.Price(), 60);
    // Both bounds are now 0; the rate is given as 0 rather than divided by an empty range, and
    // writing 0.7 lands on the bound itself.
    model.StockProperty().SetValue(0);
    EXPECT_EQ(bounded.applied.back(), 0.0);
    bounded.SetCustomBoundsNumericValue(0.7);
    EXPECT_EQ(model.Price(), 0);
}

TEST_F(BindingTest, AFoundMemberOfTheWrongClassIsReported) {
    engine::LogCapture log;
    // The path exists but leads to a string, which a number binding cannot use, so it counts as
    // not found.
    RecordingNumberBinding& number = Bound<RecordingNumberBinding>("Title");
    Frame();
    EXPECT_FALSE(number.IsPropertyFound);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Property Found But Not UIBinding Property Property<string>"));
}

} // namespace
} // namespace Zarn::testing
