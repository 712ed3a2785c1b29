#pragma once

#include "game/battle/effects/quality_level.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Offered in a battle that runs too slow: the player may switch to the lower graphics quality
/// it names, or say no and stop the game from measuring again.
class AutoSwitchQualityPage : public AbstractPage {
public:
    void OnTapConfirm();
    void OnTapCancel();
    void OnTapClose() override { OnTapCancel(); }

    Zarn::QualityLevel TargetQualityLevel() const { return _targetQualityLevel; }
    /// What the page asks, with the proposed level's name.
    const std::string& Msg() const { return _privateMsgProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::QualityLevel _targetQualityLevel = Zarn::QualityLevel::High;
    Zarn::Property<std::string> _privateMsgProperty;
};

} // namespace ZarnGUI
