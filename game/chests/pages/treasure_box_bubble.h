#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <string>
#include <string_view>

namespace ZarnGUI {

/// The season-manual treasure's contents over an activity reward: gold, chips, prototype
/// modules and blueprints, the blueprints split by class as the treasure chest splits them. A
/// code the text does not name shows 0, so an earlier treasure's amounts never stay on show.
class TreasureBoxBubble : public AbstractBubble {
public:
    int GoldNum() const { return _privateGoldNumProperty.Value; }
    int ChipNum() const { return _privateChipNumProperty.Value; }
    int PMNum() const { return _privatePMNumProperty.Value; }
    int BpNum() const { return _privateBpNumProperty.Value; }
    int BpBNum() const { return _privateBpBNumProperty.Value; }
    int BpANum() const { return _privateBpANumProperty.Value; }
    int BpSNum() const { return _privateBpSNumProperty.Value; }
    std::string BpBName() const { return _privateBpBNameProperty.Value; }
    std::string BpAName() const { return _privateBpANameProperty.Value; }
    std::string BpSName() const { return _privateBpSNameProperty.Value; }

    /// Reads "code@amount" entries separated by "/".
    void ShowTreasure(std::string_view reward);

protected:
    void OnCreate() override {}
    /// The bubble stays where its template puts it, whatever was tapped.
    void PlaceArrowAndBody() override {}
    void OnBringIn() override;

private:
    Zarn::IntProperty _privateGoldNumProperty;
    Zarn::IntProperty _privateChipNumProperty;
    Zarn::IntProperty _privatePMNumProperty;
    Zarn::IntProperty _privateBpNumProperty;
    Zarn::IntProperty _privateBpBNumProperty;
    Zarn::IntProperty _privateBpANumProperty;
    Zarn::IntProperty _privateBpSNumProperty;
    Zarn::Property<std::string> _privateBpBNameProperty;
    Zarn::Property<std::string> _privateBpANameProperty;
    Zarn::Property<std::string> _privateBpSNameProperty;
};

} // namespace ZarnGUI
