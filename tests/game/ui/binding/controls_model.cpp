/*
 * Forwards each setter to the SetValue of its property, which is how a change reaches the bound
 * controls, and reads Value back so tests can see what a control wrote. The commands leave their
 * traces in public members.
 */
#include "tests/game/ui/binding/controls_model.h"

#include <stdexcept>

namespace Zarn::testing {

// Tests rely on these starting values: an input field on Count first shows "3", and Name stays
// "Falcon" until an edit ends.
ControlsModel::ControlsModel() : _privateNameProperty("Falcon"), _privateCountProperty(3) {}

void ControlsModel::SetOpen(bool open) {
    _privateOpenProperty.SetValue(open);
}
bool ControlsModel::Open() const {
    return _privateOpenProperty.Value;
}
void ControlsModel::SetName(std::string name) {
    _privateNameProperty.SetValue(std::move(name));
}
std::string ControlsModel::Name() const {
    return _privateNameProperty.Value;
}
void ControlsModel::SetCount(int count) {
    _privateCountProperty.SetValue(count);
}
int ControlsModel::Count() const {
    return _privateCountProperty.Value;
}
void ControlsModel::SetRatio(double ratio) {
    _privateRatioProperty.SetValue(ratio);
}
void ControlsModel::SetAlpha(float alpha) {
    _privateAlphaProperty.SetValue(alpha);
}

double ControlsModel::Ratio() const {
    return _privateRatioProperty.Value;
}
void ControlsModel::SetTint(engine::Color tint) {
    _privateTintProperty.SetValue(tint);
}
void ControlsModel::SetLevel(int level) {
    _privateLevelProperty.SetValue(level);
}
void ControlsModel::SetSpot(engine::Vector3 spot) {
    _privateSpotProperty.SetValue(spot);
}
engine::Vector3 ControlsModel::Spot() const {
    return _privateSpotProperty.Value;
}
void ControlsModel::SetSize(engine::Vector2 size) {
    _privateSizeProperty.SetValue(size);
}
void ControlsModel::SetOptions(std::vector<OptionData> options) {
    _privateOptionsProperty.SetValue(std::move(options));
}

void ControlsModel::SetNames(engine::ValueList names) {
    _privateNamesProperty.SetValue(std::move(names));
}

void ControlsModel::Buy() {
    ++buys;
}
// True until the first Buy, then false for good unless a test resets buys.
bool ControlsModel::CanBuy() {
    return buys == 0;
}
void ControlsModel::BuyWith(engine::ValueList args) {
    // Recorded before the throw, so a failing call is counted too.
    calls.push_back(args);
    // The count is checked before args[0] is read, and the type before the string is taken, so
    // other argument lists pass through.
    if (args.Count() == 1 && args[0].Is<std::string>() && args[0].Get<std::string>() == "boom")
        throw std::runtime_error("out of fuel");
}

} // namespace Zarn::testing
