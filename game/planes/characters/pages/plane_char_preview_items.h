/*
 * Defines the bound view items that fill the preview's lists. They store values that are ready for
 * display and, apart from the filter button, compute nothing. The code that builds the page fills
 * them through the setters, and the getters hand back the current property values. A character row
 * also owns a nested collection with its value ranges, so those live and die with the row.
 */
#pragma once

#include "game/planes/characters/plane_char_enums.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

// The rows of the character preview: its filter buttons, one row per character type with a
// value range per quality, and the legends of the qualities and their levels.
namespace ZarnGUI {

/// A filter of the preview by character family; the first one shows every family.
class PlaneCharPreviewBtnItem : public Zarn::ItemContext {
public:
    // Set this before SetSelected, which derives the icon from it; a later change shows only after
    // the next SetSelected. The member has the same name as its type, so inside the class the type
    // has to be written with its namespace.
    Zarn::PlaneCharType PlaneCharType = Zarn::PlaneCharType::None;

    /// The family's icon, bright while the button is selected.
    static std::string getPlaneCharTypeIcon(Zarn::PlaneCharType type, bool selected);
    // Affects this button alone. Deselecting the previously chosen button is up to the caller.
    void SetSelected(bool selected);

    std::string Title() const { return _privateTitleProperty.Value; }
    // A stored count; it does not follow the list of rows by itself.
    std::int32_t CharNum() const { return _privateCharNumProperty.Value; }
    // Holds the icon name built from the family, not the family itself; compare PlaneCharType when
    // filtering.
    std::string Type() const { return _privateTypeProperty.Value; }
    // Changes only through SetSelected, because changing the flag alone would leave the wrong icon
    // variant.
    bool Actived() const { return _privateActivedProperty.Value; }
    void SetTitle(const std::string& value) { _privateTitleProperty.SetValue(value); }
    void SetCharNum(std::int32_t value) { _privateCharNumProperty.SetValue(value); }
    // Called by SetSelected. An icon set directly lasts only until the next selection change.
    void SetType(const std::string& value) { _privateTypeProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateCharNumProperty;
    Zarn::Property<std::string> _privateTypeProperty;
    Zarn::BoolProperty _privateActivedProperty;
};

/// One quality's value range of a character type.
class PlaneCharPreviewValueItem : public Zarn::ItemContext {
public:
    // The quality as a number, so that the view can choose its look by it; it is not checked here.
    std::int32_t QialityInt() const { return _privateQialityIntProperty.Value; }
    // Text rather than a number, because it holds a formatted range; the caller does the
    // formatting, units included.
    std::string Value01() const { return _privateValue01Property.Value; }
    std::string Value02() const { return _privateValue02Property.Value; }
    // Set by the code that fills the row; it is not derived from the quality or the values.
    bool UseIncompleteBg() const { return _privateUseIncompleteBgProperty.Value; }
    void SetQialityInt(std::int32_t value) { _privateQialityIntProperty.SetValue(value); }
    void SetValue01(const std::string& value) { _privateValue01Property.SetValue(value); }
    void SetValue02(const std::string& value) { _privateValue02Property.SetValue(value); }
    void SetUseIncompleteBg(bool value) { _privateUseIncompleteBgProperty.SetValue(value); }

private:
    Zarn::IntProperty _privateQialityIntProperty;
    Zarn::Property<std::string> _privateValue01Property;
    Zarn::Property<std::string> _privateValue02Property;
    Zarn::BoolProperty _privateUseIncompleteBgProperty;
};

/// One character type a sub slot can still draw.
class PlaneCharPreviewItem : public Zarn::ItemContext {
public:
    std::string CharIcon() const { return _privateCharIconProperty.Value; }
    std::string CharName() const { return _privateCharNameProperty.Value; }
    // Display text, unlike the enum of the filter button, so it is not suited to filtering.
    std::string CharType() const { return _privateCharTypeProperty.Value; }
    std::string CharAttrDes() const { return _privateCharAttrDesProperty.Value; }
    // A caption that goes with Value01 of the nested items, as Type02 goes with Value02.
    std::string Type01() const { return _privateType01Property.Value; }
    std::string Type02() const { return _privateType02Property.Value; }
    // Returned by reference so that callers fill the row's own collection in place. The reference
    // is valid only while this item exists, and refilling a reused row means clearing the old
    // entries first.
    Zarn::Collection<PlaneCharPreviewValueItem>& ItemList() { return _privateItemList; }
    void SetCharIcon(const std::string& value) { _privateCharIconProperty.SetValue(value); }
    void SetCharName(const std::string& value) { _privateCharNameProperty.SetValue(value); }
    void SetCharType(const std::string& value) { _privateCharTypeProperty.SetValue(value); }
    void SetCharAttrDes(const std::string& value) { _privateCharAttrDesProperty.SetValue(value); }
    void SetType01(const std::string& value) { _privateType01Property.SetValue(value); }
    void SetType02(const std::string& value) { _privateType02Property.SetValue(value); }

private:
    Zarn::Property<std::string> _privateCharIconProperty;
    Zarn::Property<std::string> _privateCharNameProperty;
    Zarn::Property<std::string> _privateCharTypeProperty;
    Zarn::Property<std::string> _privateCharAttrDesProperty;
    Zarn::Property<std::string> _privateType01Property;
    Zarn::Property<std::string> _privateType02Property;
    Zarn::Collection<PlaneCharPreviewValueItem> _privateItemList;
};

/// A quality the plane's class can reach, in the legend.
class PlaneCharPreviewQualityItem : public Zarn::ItemContext {
public:
    // Number, background and name describe the same quality but are set separately, so a caller
    // has to update all three together.
    std::int32_t QialityInt() const { return _privateQialityIntProperty.Value; }
    std::string QualityBg() const { return _privateQualityBgProperty.Value; }
    std::string QualityName() const { return _privateQualityNameProperty.Value; }
    void SetQialityInt(std::int32_t value) { _privateQialityIntProperty.SetValue(value); }
    void SetQualityBg(const std::string& value) { _privateQualityBgProperty.SetValue(value); }
    void SetQualityName(const std::string& value) { _privateQualityNameProperty.SetValue(value); }

private:
    Zarn::IntProperty _privateQialityIntProperty;
    Zarn::Property<std::string> _privateQualityBgProperty;
    Zarn::Property<std::string> _privateQualityNameProperty;
};

/// The levels one quality spans.
class PlaneCharPreviewLevelTipsItem : public Zarn::ItemContext {
public:
    // The quality as text here, whereas the other quality items carry it as a number.
    std::string Quality() const { return _privateQualityProperty.Value; }
    // The bounds are stored independently; nothing checks that the minimum does not exceed the
    // maximum.
    std::int32_t MinLevel() const { return _privateMinLevelProperty.Value; }
    std::int32_t MaxLevel() const { return _privateMaxLevelProperty.Value; }
    void SetQuality(const std::string& value) { _privateQualityProperty.SetValue(value); }
    void SetMinLevel(std::int32_t value) { _privateMinLevelProperty.SetValue(value); }
    void SetMaxLevel(std::int32_t value) { _privateMaxLevelProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateQualityProperty;
    Zarn::IntProperty _privateMinLevelProperty;
    Zarn::IntProperty _privateMaxLevelProperty;
};

} // namespace ZarnGUI
