#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_bubble.h"

#include <string>

namespace Zarn {
class ViewMapBuilding_Resource;
}

namespace ZarnGUI {

/// The bubble of a resource base that has nothing to show a prompt for: the base's name, its
/// resource icon (pulsing while nothing is stored), a collect button, the page's main action
/// only while something is stored, and an information button.
class ViewMapDialog_Resource : public AbstractBubble {
public:
    engine::Ref<engine::Graphic> icon;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string BtnTxt() const { return _privateBtnTxtProperty.Value; }
    /// Something is stored at the base to collect now.
    bool CanCollect() const { return _privateCanCollectProperty.Value; }
    bool IsIconTweening() const { return _pulsing; }

    void OnTapCollect();
    void OnTapInfo();
    void DetectResourceAmount();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateBtnTxtProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::BoolProperty _privateCanCollectProperty;
    engine::Ref<Zarn::ViewMapBuilding_Resource> buildingItem;
    bool _pulsing = false;
    float _pulseTime = 0.0f;
};

} // namespace ZarnGUI
