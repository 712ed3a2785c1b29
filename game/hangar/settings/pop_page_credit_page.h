#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace engine {
class Tween;
}

namespace ZarnGUI {

/// The credits: the text of the build's region and channel, with the version and the year,
/// scrolls up through the page once and the page closes itself. A later showing replays it.
class PopPage_CreditPage : public AbstractPage {
public:
    engine::Ref<engine::RectTransform> LabelTrans;
    float Duration = 20.0f;
    float Delay = 0.0f;

    std::string Label() const { return _privateLabelProperty.Value; }
    float TextAlpha() const { return _privateTextAlphaProperty.Value; }
    bool Scrolling() const;

    /// The language key of the credits text for this build.
    static std::string CreditKey();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine Scroll();

    Zarn::Property<std::string> _privateLabelProperty;
    Zarn::FloatProperty _privateTextAlphaProperty;
    std::shared_ptr<engine::Tween> _labelTweener;
};

} // namespace ZarnGUI
