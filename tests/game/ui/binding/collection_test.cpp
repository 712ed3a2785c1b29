/*
 * Pins down how Collection orders its events, positions and selection. Recorder is attached
 * through delegates and writes a line of text per event, including what the collection held at
 * that moment, so comparing the list of lines checks both order and timing. The remaining tests
 * look at shared rows directly: removal, clicks that reach the collections holding a row, and the
 * helper that fetches or creates an item.
 */
#include "tests/game/ui/binding/binding_models.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

// Records the collection's events as text, with what the list held while each ran.
struct Recorder {
    // Has to be set before the first event, as the handlers read the collection through it.
    Collection<ShopRow>* collection = nullptr;
    std::vector<std::string> events;
    void Insert(int position, std::shared_ptr<ItemContext> item) {
        // The count is the one before the insertion. " listed" would appear if the item were
        // already in place, so its absence from the expected text proves that the event comes
        // first.
        events.push_back("insert " + std::to_string(position) + " count " + std::to_string(collection->Count()) +
                         (collection->GetItem(position) == item ? " listed" : ""));
    }
    void Remove(int position) {
        // The name can still be read because the item has not left the list yet.
        events.push_back("remove " + std::to_string(position) + " of " + collection->GetItem(position)->Name());
    }
    void Clear() { events.push_back("clear " + std::to_string(collection->Count())); }
    void Select(std::shared_ptr<ItemContext> item) {
        events.push_back(
            std::string("select ") + (item ? static_cast<ShopRow&>(*item).Name() : "none") + " after " +
            (collection->LastSelectedItem ? static_cast<ShopRow&>(*collection->LastSelectedItem).Name() : "none"));
    }
};

std::shared_ptr<ShopRow> Row(const std::string& name) {
    auto row = std::make_shared<ShopRow>();
    row->SetName(name);
    return row;
}

TEST(CollectionTest, EventsRunBeforeTheChangeAndPositionsOutsideAppend) {
    Collection<ShopRow> goods;
    Recorder recorder{&goods};
    goods.OnItemInsert.Add(ItemInsertDelegate(&recorder, &Recorder::Insert));
    goods.OnItemRemove.Add(ItemRemoveDelegate(&recorder, &Recorder::Remove));
    goods.OnItemsClear.Add(ItemsClearDelegate(&recorder, &Recorder::Clear));
    auto a = Row("a"), b = Row("b");
    goods.Insert(a, 0);
    goods.Insert(b, 0);
    // The list is b, a here, so position 5 becomes 2; the -1 that follows meets three items and
    // becomes 3.
    goods.Insert(Row("c"), 5);
    goods.Insert(Row("d"), -1);
    // Row a moved to position 1 when b went in before it, yet keeps the index from its own
    // insertion.
    EXPECT_EQ(a->PositionIndex, 0) << "earlier items are not renumbered";
    EXPECT_EQ(goods.GetItem(1), a);
    goods.Remove(0);
    // Remove took b, so a, c and d are left and the event reports 3.
    goods.Clear();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"insert 0 count 0", "insert 0 count 1", "insert 2 count 2",
                                                         "insert 3 count 3", "remove 0 of b", "clear 3"}));
    EXPECT_FALSE(goods.HasItems);
    EXPECT_EQ(goods.GetItem(-1), nullptr);
}

TEST(CollectionTest, RemovingAnItemTakesItsFirstOccurrence) {
    Collection<ShopRow> goods;
    auto a = Row("a");
    goods.Add(a);
    goods.Add(Row("b"));
    goods.Add(a);
    // From a, b, a the front one goes, leaving b, a.
    goods.Remove(a);
    ASSERT_EQ(goods.Count(), 2);
    EXPECT_EQ(goods.GetItem(0)->Name(), "b");
    EXPECT_EQ(goods.GetItem(1), a);
}

TEST(CollectionTest, SelectionSkipsTheSameItemAndAcceptsNone) {
    Collection<ShopRow> goods;
    Recorder recorder{&goods};
    goods.OnItemSelect.Add(ItemSelectDelegate(&recorder, &Recorder::Select));
    auto x = Row("x");
    goods.Select(x);
    goods.Select(x);
    goods.Select(nullptr);
    // Three calls give two events, as the repeated x is skipped. While an event runs
    // LastSelectedItem still holds the former choice; it changes afterwards, which is why it is
    // null below.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"select x after none", "select none after x"}));
    EXPECT_EQ(goods.LastSelectedItem, nullptr);
}

TEST(CollectionTest, AClickSelectsTheItemInEveryCollectionThatStillHoldsIt) {
    Collection<ShopRow> first, second, third;
    auto row = Row("r");
    first.Add(row);
    second.Add(row);
    third.Add(row);
    third.Remove(row);
    row->ClickItem();
    EXPECT_EQ(first.SelectedItem, row);
    EXPECT_EQ(second.SelectedItem, row);
    EXPECT_EQ(third.SelectedItem, nullptr);
    // Two collections selected the row, but its own Click ran once.
    EXPECT_EQ(row->clicks, 1);
    // An item that outlives its collection does not reach it.
    auto survivor = Row("s");
    {
        // Destroyed at the end of this block while survivor still holds the row.
        Collection<ShopRow> gone;
        gone.Add(survivor);
    }
    survivor->ClickItem();
    EXPECT_EQ(survivor->clicks, 1);
    // Lives on the stack with no shared_ptr owning it, and ClickItem has to work all the same.
    ShopRow loose;
    loose.ClickItem();
    EXPECT_EQ(loose.clicks, 1) << "an item in no collection only runs its own Click";
}

TEST(CollectionTest, GetItemReusesOrAppendsOneItem) {
    Collection<ShopRow> goods;
    goods.Add(Row("a"));
    goods.Add(Row("b"));
    bool created = false;
    EXPECT_EQ(UIBindingHelper::GetItem(1, goods, created)->Name(), "b");
    EXPECT_FALSE(created);
    // Index 7 lies beyond the two items, so one new item is appended at position 2; the gap is not
    // filled up to 7.
    auto made = UIBindingHelper::GetItem(7, goods, created);
    EXPECT_TRUE(created);
    EXPECT_EQ(goods.Count(), 3);
    EXPECT_EQ(made->PositionIndex, 2);
}

} // namespace
} // namespace Zarn::testing
