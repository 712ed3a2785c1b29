/*
 * Implements the small models that the binding tests bind to. Setters go through SetValue and
 * getters read the property's Value, while commands leave a count or their arguments in public
 * fields for a test to look at. The constructors fix the starting values.
 */
#include "tests/game/ui/binding/binding_models.h"

namespace Zarn::testing {

ShopRow::ShopRow() = default;
std::string ShopRow::Name() const {
    return _privateNameProperty.Value;
}
void ShopRow::SetName(std::string name) {
    _privateNameProperty.SetValue(std::move(name));
}
int ShopRow::Count() const {
    return _privateCountProperty.Value;
}
void ShopRow::SetCount(int count) {
    _privateCountProperty.SetValue(count);
}
void ShopRow::Click() {
    ++clicks;
}

ShopOwner::ShopOwner() : _privateNameProperty("Ace"), _level(7) {}
IntProperty& ShopOwner::LevelProperty() {
    return _level;
}

// The numbers differ, 120, 3 and 9, so a value read through a path tells which property it came
// from.
ShopModel::ShopModel() : _privateTitleProperty("Hangar"), _privatePriceProperty(120), _stock(3), _broken(9) {}

std::string ShopModel::Title() const {
    return _privateTitleProperty.Value;
}
void ShopModel::SetTitle(std::string title) {
    _privateTitleProperty.SetValue(std::move(title));
}
int ShopModel::Price() const {
    return _privatePriceProperty.Value;
}
void ShopModel::SetPrice(int price) {
    _privatePriceProperty.SetValue(price);
}
void ShopModel::SetOpen(bool open) {
    _privateOpenProperty.SetValue(open);
}
void ShopModel::SetRatio(float ratio) {
    _privateRatioProperty.SetValue(ratio);
}
Collection<ShopRow>& ShopModel::Goods() {
    return _privateGoods;
}
ShopOwner& ShopModel::Owner() {
    return _owner;
}
IntProperty& ShopModel::StockProperty() {
    return _stock;
}
IntProperty& ShopModel::BrokenProperty() {
    return _broken;
}
void ShopModel::OnTapBuy() {
    ++buys;
}
// Follows the current price: 120 may be bought, 200 may not.
bool ShopModel::CanBuy() {
    return Price() < 200;
}
// Keeps the arguments of the latest call; earlier ones are overwritten.
void ShopModel::OnTapWith(engine::ValueList args) {
    lastArgs = std::move(args);
}
// Two overloads under one name, so the name alone does not settle which is meant.
void ShopModel::Twice() {}
void ShopModel::Twice(int) {}
int ShopModel::NotACommand() {
    return 1;
}

DerivedShopModel::DerivedShopModel() = default;

} // namespace Zarn::testing
