/*
 * Holds a list of named rows and three bound values for a test page, where Launch changes fuel and
 * launches together.
 */
#include "tools/drive/models/walk_hangar_model.h"

#include <algorithm>

namespace walks {

WalkHangarRow::WalkHangarRow() = default;

WalkHangarRow::WalkHangarRow(std::string name) : _privateNameProperty(std::move(name)) {}

std::string WalkHangarRow::Name() const {
    return _privateNameProperty.Value;
}

WalkHangarModel::WalkHangarModel() : _privateCallsignProperty("Falcon"), _privateFuelProperty(100) {}

Zarn::Collection<WalkHangarRow>& WalkHangarModel::Rows() {
    return _privateRows;
}

void WalkHangarModel::Fill(int count) {
    // Numbering starts at 0 on each call and earlier rows are not cleared here, so a second Fill
    // repeats the names.
    for (int i = 0; i < count; ++i)
        _privateRows.Add(std::make_shared<WalkHangarRow>("Plane " + std::to_string(i)));
}

void WalkHangarModel::RemoveRow(int position) {
    _privateRows.Remove(position);
}

std::string WalkHangarModel::RowName(int position) const {
    const auto row = _privateRows.GetItem(position);
    return row ? row->Name() : std::string();
}

std::string WalkHangarModel::Callsign() const {
    return _privateCallsignProperty.Value;
}

int WalkHangarModel::Fuel() const {
    return _privateFuelProperty.Value;
}

int WalkHangarModel::Launches() const {
    return _privateLaunchesProperty.Value;
}

void WalkHangarModel::Launch() {
    _privateLaunchesProperty.SetValue(_privateLaunchesProperty.Value + 1);
    // Fuel goes 100, 75, 50, 25, 0 and then stays at 0, while further launches are still counted.
    _privateFuelProperty.SetValue(std::max(0, _privateFuelProperty.Value - 25));
}

} // namespace walks
