#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The refit page's blueprint tab: the planes' blueprint list (sub-tab 1) and the blueprint props
/// (sub-tab 2). It also holds the exchange mode, shared by every page that takes part in turning a
/// prop into blueprints: once a card or scroll is chosen, the list shows only the planes of the
/// prop's category and a tap on one that lacks blueprints asks to use the prop on it.
class Alteration_BlueprintPage : public AbstractPage {
public:
    static constexpr std::array<const char*, 2> tabPageNames{"PopPage_BlueprintPage", "Blueprint_ExchangePage"};

    static bool IsForExchanging() { return _isForExchanging; }
    /// Switching the mode off restores the intro hint and asks the list to refresh.
    static void SetIsForExchanging(bool value);
    static inline std::string ExchangeResId;
    /// The category the chosen prop serves; -1 for any.
    static inline std::int32_t ExchangeTargetPlaneCategory = -1;

    void ClickButton(engine::ValueList param);
    void ClickList() { ClickButton(engine::ValueList{engine::Value(1)}); }
    void ClickProps() { ClickButton(engine::ValueList{engine::Value(2)}); }
    /// Starts the exchange mode for a card or scroll; super gold only switches to the list.
    void SelectBp2Exchange(const std::string& resId);
    void OnTapCancel();
    /// Back to the prop list.
    void SelectIt2Use();

    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    std::string TopTip() const { return _privateTopTipProperty.Value; }
    void SetTopTip(const std::string& value) { _privateTopTipProperty.SetValue(value); }
    bool ForExchanging() const { return _privateForExchangingProperty.Value; }
    void SetForExchanging(bool value) { _privateForExchangingProperty.SetValue(value); }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    static inline bool _isForExchanging = false;

    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::Property<std::string> _privateTopTipProperty;
    Zarn::BoolProperty _privateForExchangingProperty;
};

} // namespace ZarnGUI
