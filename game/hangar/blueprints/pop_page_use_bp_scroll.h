#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Uses a blueprint scroll on one given plane: the plane's card and progress, and a confirm that
/// sends the scroll and shows the blueprints it made up.
class PopPage_UseBPScroll : public AbstractPage {
public:
    std::string resId;
    std::string planeCode;
    std::int32_t needBp = 0;

    void OnTapConfirm();

    /// The scroll the player could use on the plane now: one of its own class before the random
    /// one; empty when none is held or the plane has reached its highest level.
    static std::string FittingScroll(const std::string& planeCode);
    /// Opens this page for the scroll that fits the plane; false, and nothing shown, without one.
    static bool OfferFor(const std::string& planeCode);

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string PlaneSprite() const { return _privatePlaneSpriteProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    float ProgressSlider() const { return _privateProgressSliderProperty.Value; }
    engine::Color CategoryColor() const { return _privateCategoryColorProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privatePlaneSpriteProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::FloatProperty _privateProgressSliderProperty;
    Zarn::ColorProperty _privateCategoryColorProperty;
};

} // namespace ZarnGUI
