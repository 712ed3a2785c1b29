#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One currency of a page's currency bar: which resource, its coin and the amount held.
class EconomyModel : public Zarn::ItemContext {
public:
    /// "gold", "diamond" or "T1".
    std::string ResId;

    void Init(std::string resId);
    /// Reads the amount held again.
    void RefreshVal();
    /// The "+" beside gold or diamonds: the store at that section.
    void OnTapMore();
    std::string Icon() const { return _privateIconProperty.Value; }
    std::int32_t Val() const { return _privateValProperty.Value; }
    bool IsGold() const { return _privateIsGoldProperty.Value; }
    bool IsGem() const { return _privateIsGemProperty.Value; }
    /// Technology chips "T1".
    bool IsChip() const { return _privateIsChipProperty.Value; }
    /// Whether the bar shows this currency; a page hides one that its tab has no use for.
    bool Visible() const { return _privateVisibleProperty.Value; }
    void SetVisible(bool visible) { _privateVisibleProperty.SetValue(visible); }
    bool MoreBtnVisible() const { return _privateMoreBtnVisibleProperty.Value; }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateValProperty;
    Zarn::BoolProperty _privateIsGoldProperty;
    Zarn::BoolProperty _privateIsGemProperty;
    Zarn::BoolProperty _privateIsChipProperty;
    Zarn::BoolProperty _privateVisibleProperty;
    Zarn::BoolProperty _privateMoreBtnVisibleProperty;
};

} // namespace ZarnGUI
