#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Asks before the chosen blueprint prop is used on a plane: how many cards go (as many as the next
/// level lacks and the stock allows) or the one scroll, and the plane's progress now. Confirming
/// sends the exchange; on success the gain is shown and the tab returns to its prop list.
class PopPage_BPExchangeConfirm : public AbstractPage {
public:
    std::string planeCode;
    std::string resId;
    std::int32_t finalAmt = 0;
    std::int32_t oldAmt = 0;

    void OnTapConfirm();
    void OnExchangeSuccess();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string CardIcon() const { return _privateCardIconProperty.Value; }
    std::int32_t CardAmt() const { return _privateCardAmtProperty.Value; }
    std::string PlaneSprite() const { return _privatePlaneSpriteProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    float ProgressSlider() const { return _privateProgressSliderProperty.Value; }
    engine::Color CategoryColor() const { return _privateCategoryColorProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    bool IsCard() const { return _privateIsCardProperty.Value; }
    std::string UpgradeBlueprintProgressHint() const { return _privateUpgradeBlueprintProgressHintProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateCardIconProperty;
    Zarn::IntProperty _privateCardAmtProperty;
    Zarn::Property<std::string> _privatePlaneSpriteProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::FloatProperty _privateProgressSliderProperty;
    Zarn::ColorProperty _privateCategoryColorProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateIsCardProperty;
    Zarn::Property<std::string> _privateUpgradeBlueprintProgressHintProperty;
};

} // namespace ZarnGUI
