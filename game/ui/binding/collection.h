#pragma once

#include "game/ui/binding/bound_member.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/listener_list.h"

#include <memory>
#include <vector>

namespace Zarn {

using ItemInsertDelegate = engine::Delegate<void(int, std::shared_ptr<ItemContext>)>;
using ItemRemoveDelegate = engine::Delegate<void(int)>;
using ItemsClearDelegate = engine::Delegate<void()>;
using ItemSelectDelegate = engine::Delegate<void(std::shared_ptr<ItemContext>)>;

/// An observable list seen without its item type: what a list binding subscribes to. Each
/// change is announced before it is made, so a listener still sees the list as it was.
/// Clicking an item selects it in every collection it stands in.
class CollectionBase : public BindableMember {
public:
    CollectionBase();
    virtual ~CollectionBase();

    /// Plain fields, not properties: they notify nobody.
    bool HasItems = false;
    int ItemsCount = 0;
    /// The previous selection while `OnItemSelect` runs, the current one afterwards.
    std::shared_ptr<ItemContext> LastSelectedItem;
    std::shared_ptr<ItemContext> SelectedItem;

    ListenerList<int, std::shared_ptr<ItemContext>> OnItemInsert;
    ListenerList<int> OnItemRemove;
    ListenerList<> OnItemsClear;
    ListenerList<std::shared_ptr<ItemContext>> OnItemSelect;

    /// A snapshot of the items in order.
    virtual std::vector<std::shared_ptr<ItemContext>> BaseItems() const = 0;
    /// The item at the index, or null outside the list.
    virtual std::shared_ptr<ItemContext> GetBaseItem(int index) const = 0;
    virtual void Remove(int index) = 0;

    /// The same item twice is no change; any context, null included, may be selected.
    void Select(std::shared_ptr<ItemContext> context);

protected:
    /// The listener an item's click calls: one delegate, so that adding and removing match, and
    /// weak on this collection, so that an item that outlives it does not reach it.
    const ItemContext::ClickListener& SelectListener() const { return _selectListener; }

private:
    struct Anchor {
        CollectionBase* collection;
    };
    std::shared_ptr<Anchor> _anchor;
    ItemContext::ClickListener _selectListener;
};

/// The list behind a repeated area of a page: T is the item model. Items are shared; the
/// collection neither copies nor destroys them.
template <typename T>
class Collection : public CollectionBase {
public:
    const std::vector<std::shared_ptr<T>>& Items() const { return _mItems; }
    /// The count before a change while its event runs.
    int Count() const { return ItemsCount; }

    std::shared_ptr<T> GetItem(int index) const {
        return index < 0 || index >= static_cast<int>(_mItems.size()) ? nullptr : _mItems[index];
    }
    std::shared_ptr<ItemContext> GetBaseItem(int index) const override { return GetItem(index); }
    std::vector<std::shared_ptr<ItemContext>> BaseItems() const override { return {_mItems.begin(), _mItems.end()}; }

    void Add(std::shared_ptr<T> item) { Insert(std::move(item), static_cast<int>(_mItems.size())); }

    /// A position outside the list appends. The other items keep their `PositionIndex`.
    void Insert(std::shared_ptr<T> item, int position) {
        if (position < 0 || position >= static_cast<int>(_mItems.size()))
            position = static_cast<int>(_mItems.size());
        item->OnItemClick.Add(SelectListener());
        item->PositionIndex = position;
        OnItemInsert.Invoke(position, item);
        _mItems.insert(_mItems.begin() + position, item);
        UpdateAuxProperties();
    }

    /// Removes the first position holding this very item.
    void Remove(const std::shared_ptr<T>& item) {
        for (std::size_t i = 0; i < _mItems.size(); ++i) {
            if (_mItems[i] == item) {
                Remove(static_cast<int>(i));
                return;
            }
        }
    }

    void Remove(int index) override {
        if (index < 0 || index >= static_cast<int>(_mItems.size()))
            return;
        _mItems[index]->OnItemClick.Remove(SelectListener());
        OnItemRemove.Invoke(index);
        _mItems.erase(_mItems.begin() + index);
        UpdateAuxProperties();
    }

    void Clear() {
        OnItemsClear.Invoke();
        _mItems.clear();
        UpdateAuxProperties();
    }

private:
    void UpdateAuxProperties() {
        ItemsCount = static_cast<int>(_mItems.size());
        HasItems = ItemsCount > 0;
    }

    std::vector<std::shared_ptr<T>> _mItems;
};

/// How pages refresh a list in place: walking their data with a running index, they take the
/// item at each index, or a new one appended when the list is shorter.
class UIBindingHelper {
public:
    template <typename T>
    static std::shared_ptr<T> GetItem(int index, Collection<T>& collection, bool& isCreate) {
        isCreate = index >= collection.Count();
        if (!isCreate)
            return collection.GetItem(index);
        auto item = std::make_shared<T>();
        collection.Add(item);
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> GetItem(int index, Collection<T>& collection) {
        bool isCreate = false;
        return GetItem(index, collection, isCreate);
    }
};

} // namespace Zarn
