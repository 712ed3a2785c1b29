#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace engine {
class CanvasGroup;
} // namespace engine

namespace Zarn {
class MultiTweenManager;
} // namespace Zarn

/// Celebrates a plane's own character once its technology has opened the exclusive slot: the
/// character's card comes in, and only when it has settled does a tap close the page (and the
/// technology upgrade under it), after which the technology page lights the slot.
class PopPage_PlaneCharUnlocked : public ZarnGUI::AbstractPage {
public:
    engine::Ref<engine::CanvasGroup> tapTxt;
    engine::Ref<Zarn::MultiTweenManager> sequence;
    std::string PlaneCode;

    /// The card's sequence has ended: the invitation to tap fades in.
    void OnAminComplete();
    void OnTapClose() override;

    std::string CharQualityBg() const { return _privateCharQualityBgProperty.Value; }
    std::string CharIcon() const { return _privateCharIconProperty.Value; }
    std::string CharQualityIcon() const { return _privateCharQualityIconProperty.Value; }
    std::string CharName() const { return _privateCharNameProperty.Value; }
    bool ShowTip() const { return _privateShowTipProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;

private:
    /// The tip the announcement holds back until it is closed (none when empty).
    std::string _tipOnClose;
    Zarn::Property<std::string> _privateCharQualityBgProperty;
    Zarn::Property<std::string> _privateCharIconProperty;
    Zarn::Property<std::string> _privateCharQualityIconProperty;
    Zarn::Property<std::string> _privateCharNameProperty;
    Zarn::BoolProperty _privateShowTipProperty;
};
