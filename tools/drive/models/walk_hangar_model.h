#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace walks {

/// One row of the binding walk's list: a plane's name.
class WalkHangarRow : public Zarn::ItemContext {
public:
    WalkHangarRow();
    explicit WalkHangarRow(std::string name);
    std::string Name() const;

private:
    Zarn::Property<std::string> _privateNameProperty;
};

/// The model of the page the binding walk builds for itself, written as a page's model is: a
/// long list, a call sign the player types, fuel shown on a bar, and a launch command that a
/// button calls. Walks reach it as the page's context component.
class WalkHangarModel : public Zarn::ComponentContext {
public:
    WalkHangarModel();

    Zarn::Collection<WalkHangarRow>& Rows();
    /// Fills the list with rows "Plane 0" ... "Plane count - 1".
    void Fill(int count);
    void RemoveRow(int position);
    /// The name of the row at a position, "" outside the list.
    std::string RowName(int position) const;

    std::string Callsign() const;
    int Fuel() const;
    int Launches() const;

    /// The launch button's command: one launch, a quarter of the tank.
    void Launch();

private:
    Zarn::Property<std::string> _privateCallsignProperty;
    Zarn::IntProperty _privateFuelProperty;
    Zarn::IntProperty _privateLaunchesProperty;
    Zarn::Collection<WalkHangarRow> _privateRows;
};

} // namespace walks
