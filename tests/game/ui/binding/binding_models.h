#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace Zarn::testing {

/// One row of the shop list: a name, a count, and how often it was clicked.
class ShopRow : public ItemContext {
public:
    ShopRow();
    std::string Name() const;
    void SetName(std::string name);
    int Count() const;
    void SetCount(int count);
    void Click() override;

    int clicks = 0;

private:
    Property<std::string> _privateNameProperty;
    IntProperty _privateCountProperty;
};

/// The owner shown by a dotted path.
class ShopOwner : public Context {
public:
    ShopOwner();
    IntProperty& LevelProperty();

private:
    Property<std::string> _privateNameProperty;
    IntProperty _level;
};

/// A page model with one member of every kind a binding reaches.
class ShopModel : public Context {
public:
    ShopModel();

    std::string Title() const;
    void SetTitle(std::string title);
    int Price() const;
    void SetPrice(int price);
    void SetOpen(bool open);
    void SetRatio(float ratio);

    Collection<ShopRow>& Goods();
    ShopOwner& Owner();
    /// Reached through a public field as well as the accessor.
    ShopOwner Partner;
    /// The accessor form of a property whose field form is missing.
    IntProperty& StockProperty();
    /// A field that holds no property and an accessor that does: the field decides.
    IntProperty& BrokenProperty();

    void OnTapBuy();
    bool CanBuy();
    void OnTapWith(engine::ValueList args);
    void Twice();
    void Twice(int times);
    int NotACommand();

    int buys = 0;
    engine::ValueList lastArgs;

private:
    Property<std::string> _privateTitleProperty;
    IntProperty _privatePriceProperty;
    BoolProperty _privateOpenProperty;
    FloatProperty _privateRatioProperty;
    ColorProperty _privateTintProperty;
    LongProperty _privateScoreProperty;
    ByteProperty _privateLevelProperty;
    Property<engine::Vector3> _privateSpotProperty;
    IntProperty _stock;
    [[maybe_unused]] IntProperty* _privateBrokenProperty = nullptr;
    IntProperty _broken;
    Collection<ShopRow> _privateGoods;
    ShopOwner _owner;
};

/// A model that inherits its properties: a base's private field is not reached by name.
class DerivedShopModel : public ShopModel {
public:
    DerivedShopModel();
};

} // namespace Zarn::testing
