#pragma once

#include "engine/scene/component.h"
#include "game/ui/binding/listener_list.h"

#include <memory>
#include <string>

namespace Zarn {

class PropertyBase;
class ItemContext;

/// What a region of a view binds to. Members are found by name through the generated
/// reflection tables, so a context class declares nothing for the lookup.
///
/// A model shows a value as a private field `_private{Name}Property` holding a binding property
/// (usually with an accessor `{Name}` whose setter calls `SetValue`), or through an accessor
/// `{Name}Property` returning the property; a list as a public accessor `{Name}` returning its
/// `Collection<T>`; a command as a method `{Name}` taking nothing (returning nothing or a flag)
/// or taking one `engine::ValueList`.
class IContext {
public:
    virtual ~IContext();
    /// The property a binding named `propertyName`, looked up as the field `privatePropertyName`
    /// (by default `_private{propertyName}Property`), else as the accessor `{propertyName}Property`.
    virtual PropertyBase* FindProperty(const std::string& propertyName, const std::string& privatePropertyName) = 0;
};

/// The base of page models and other plain models. A member that exists but holds no binding
/// property is reported in the log.
class Context : public IContext {
public:
    PropertyBase* FindProperty(const std::string& propertyName, const std::string& privatePropertyName) final;
};

/// A scene component that is its own context: pages, and components that show their own state.
/// Its lookups never log.
class ComponentContext : public engine::Component, public IContext {
public:
    PropertyBase* FindProperty(const std::string& propertyName, const std::string& privatePropertyName) final;
};

/// The model of one list item. Items are shared: the collection, the item view and the page may
/// all hold one. Clicking an item tells the collections it was inserted into, then `Click`.
class ItemContext : public Context, public std::enable_shared_from_this<ItemContext> {
public:
    using ClickListener = engine::Delegate<void(std::shared_ptr<ItemContext>)>;

    ListenerList<std::shared_ptr<ItemContext>> OnItemClick;
    /// Where the item was last inserted, or the index its item view was given.
    int PositionIndex = 0;

    /// What an item template's click binding calls.
    void ClickItem();
    /// Item models override it to act on a click.
    virtual void Click();
};

} // namespace Zarn
