/*
 * Checks when a property tells its listeners about a write and what state it is left in. A write
 * equal to the current value, by the type's own comparison, sends no notice even when forced. A
 * write made by a listener during a notice is dropped unless it is forced. The typed forms differ
 * from the plain one in how they compare, and text can also be null.
 */
#include "game/ui/binding/typed_properties.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Zarn::testing {
namespace {

// Counts the notices a property sends, with the force flag of the last one.
struct Counter {
    int count = 0;
    bool lastForced = false;
    void OnChange(bool forced) {
        ++count;
        lastForced = forced;
    }
};

template <typename P, typename T>
int NoticesFor(T start, T next) {
    // The listener is added after the start value is in place, so only the one write can be
    // counted and the result is 0 or 1.
    P property(start);
    Counter counter;
    property.OnChange.Add(NotifyPropertyChanged(&counter, &Counter::OnChange));
    property.SetValue(next, false);
    return counter.count;
}

TEST(PropertyTest, TypedPropertiesIgnoreChangesNoControlCanShow) {
    using engine::Quaternion;
    using engine::Vector3;
    // 1.0000001f is stored as the next float above 1, so the two values do differ; the typed form
    // ignores a gap that small.
    EXPECT_EQ(NoticesFor<FloatProperty>(1.0f, 1.0000001f), 0);
    EXPECT_EQ(NoticesFor<Property<float>>(1.0f, 1.0000001f), 1) << "the plain form compares exactly";
    EXPECT_EQ(NoticesFor<FloatProperty>(1.0f, 1.001f), 1);
    EXPECT_EQ(NoticesFor<DoubleProperty>(0.1, 0.1000000001), 0) << "equal once narrowed to floats";
    EXPECT_EQ(NoticesFor<Vector3Property>(Vector3{}, Vector3{0.000005f, 0, 0}), 0);
    EXPECT_EQ(NoticesFor<Vector3Property>(Vector3{}, Vector3{0.00001f, 0, 0}), 1) << "exactly the threshold moves";
    // Both quaternions stand for the same rotation, but the comparison goes by the components, so
    // the flipped sign counts as a change.
    EXPECT_EQ(NoticesFor<QuaternionProperty>(Quaternion{0, 0, 0, 1}, Quaternion{0, 0, 0, -1}), 1);
    EXPECT_EQ(NoticesFor<QuaternionProperty>(Quaternion{0, 0, 0, 1}, Quaternion{0, 0, 0, 1}), 0);
    // Only the alpha differs, and that is enough.
    EXPECT_EQ(NoticesFor<ColorProperty>(engine::Color{1, 0, 0, 1}, engine::Color{1, 0, 0, 0.5f}), 1);
    // With the language's own comparison NaN differs from itself, and every repeated write would
    // send a notice.
    EXPECT_EQ(NoticesFor<Property<float>>(NAN, NAN), 0) << "NaN equals NaN";
}

TEST(PropertyTest, TextStartsNullWhichDiffersFromEmpty) {
    Property<std::string> text;
    Counter counter;
    text.OnChange.Add(NotifyPropertyChanged(&counter, &Counter::OnChange));
    EXPECT_TRUE(text.IsNull());
    // The first write goes from null to empty and sends a notice. The second finds the text
    // already empty and sends none.
    text.SetValue("");
    text.SetValue("");
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(text.IsNull());
    text.SetNull();
    EXPECT_EQ(counter.count, 2);
    EXPECT_TRUE(text.IsNull());
    EXPECT_EQ(IntProperty().Value, 0);
    // The identity rotation would have w = 1, so a fresh property does not hold the identity.
    EXPECT_EQ(QuaternionProperty().Value.w, 0.0f) << "a fresh rotation is all zero";
}

// A listener that writes the same property while it is being notified.
struct Echo {
    IntProperty* property = nullptr;
    bool force = false;
    int seen = 0;
    std::vector<bool> forcedFlags;
    void OnChange(bool forced) {
        forcedFlags.push_back(forced);
        // Only the first notice writes back, so the later write of 3 in the test is not answered
        // with another 99.
        if (seen++ == 0)
            property->SetValue(99, force);
    }
};

TEST(PropertyTest, AWriteFromAListenerPassesOnlyWhenForced) {
    for (bool force : {false, true}) {
        IntProperty property(1);
        Echo echo{&property, force};
        property.OnChange.Add(NotifyPropertyChanged(&echo, &Echo::OnChange));
        // This write sends the unforced notice, and the listener answers with 99. Unforced, that
        // is dropped and 2 stays. Forced, it goes through and sends a second, nested notice with
        // the flag set.
        property.SetValue(2, false);
        EXPECT_EQ(property.Value, force ? 99 : 2);
        EXPECT_EQ(echo.forcedFlags, force ? std::vector<bool>({false, true}) : std::vector<bool>({false}));
        // The guard is cleared either way: the next write notifies.
        property.SetValue(3, false);
        // One or two notices came from the first write, and this write adds one more.
        EXPECT_EQ(echo.seen, force ? 3 : 2);
    }
}

TEST(PropertyTest, AnEqualForcedWriteNotifiesNobody) {
    IntProperty property(5);
    Counter counter;
    property.OnChange.Add(NotifyPropertyChanged(&counter, &Counter::OnChange));
    // The force flag gets a write past the guard against listeners, but not past the equality
    // check.
    property.SetValue(5, true);
    EXPECT_EQ(counter.count, 0);
    property.SetValue(6, true);
    EXPECT_TRUE(counter.lastForced);
}

struct Failing {
    void OnChange(bool) { throw std::runtime_error("listener failed"); }
};

TEST(PropertyTest, AFailingListenerReachesTheWriterAndLeavesTheValue) {
    IntProperty property;
    Failing failing;
    Counter counter;
    property.OnChange.Add(NotifyPropertyChanged(&failing, &Failing::OnChange));
    // The value is stored before the listeners are called, so the exception reaches the writer
    // with 4 already in place.
    EXPECT_THROW(property.SetValue(4), std::runtime_error);
    EXPECT_EQ(property.Value, 4);
    // A delegate built anew matches the added one, because it names the same object and method. It
    // has to go, or the next write would throw again.
    property.OnChange.Remove(NotifyPropertyChanged(&failing, &Failing::OnChange));
    property.OnChange.Add(NotifyPropertyChanged(&counter, &Counter::OnChange));
    property.SetValue(5);
    EXPECT_EQ(counter.count, 1) << "the guard did not stay set";
}

TEST(PropertyTest, ListenersAreRemovedLatestFirstAndCountTwiceWhenAddedTwice) {
    IntProperty property;
    Counter counter;
    const NotifyPropertyChanged listener(&counter, &Counter::OnChange);
    property.OnChange.Add(listener);
    property.OnChange.Add(NotifyPropertyChanged(&counter, &Counter::OnChange));
    property.SetValue(1);
    EXPECT_EQ(counter.count, 2);
    // Each Remove takes away one of the two entries, so the next write adds one notice and 2
    // becomes 3. A third Remove finds nothing and says so.
    EXPECT_TRUE(property.OnChange.Remove(listener));
    property.SetValue(2);
    EXPECT_EQ(counter.count, 3);
    EXPECT_TRUE(property.OnChange.Remove(listener));
    EXPECT_FALSE(property.OnChange.Remove(listener));
}

TEST(PropertyTest, IsOfTypeNamesTheValueTypeExactly) {
    IntProperty property;
    EXPECT_TRUE(property.IsOfType(typeid(std::int32_t)));
    // A wider integer is refused even though every value would fit into it.
    EXPECT_FALSE(property.IsOfType(typeid(std::int64_t)));
    EXPECT_EQ(property.ClassName(), "IntProperty");
}

} // namespace
} // namespace Zarn::testing
