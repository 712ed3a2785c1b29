#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sequence;
} // namespace engine

namespace ZarnGUI {

/// Shows what an exchange gave: the plane's blueprints flying in, the count gained, and the bar
/// moving from the old progress to the new one, with a word when the plane can now level up.
class TipPage_ExchangeBpSuccess : public AbstractPage {
public:
    std::int32_t oldBpAmt = 0;
    std::int32_t curBp = 0;
    std::int32_t needBp = 0;

    // The flight of the blueprint picture, set in the template.
    engine::Ref<engine::RectTransform> img;
    engine::Vector2 startPosition{0.0f, -240.0f};
    engine::Vector2 endPosition{0.0f, 40.0f};
    float positionDuration = 0.5f;
    float jumpPower = 70.0f;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;
    float alphaDuration = 0.3f;
    engine::Ease alphaEase = engine::Ease::OutQuad;
    float startScale = 0.4f;
    float endScale = 1.0f;
    float scaleDuration = 0.5f;
    engine::Ease scaleEase = engine::Ease::OutBack;
    float bpDuration = 0.5f;

    /// The progress texts and pictures for a blueprint count.
    void RefreshBpData(std::int32_t count);

    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Num() const { return _privateNumProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    engine::Color NameColor() const { return _privateNameColorProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    float ProgressSlider() const { return _privateProgressSliderProperty.Value; }
    void SetProgressSlider(float value) { _privateProgressSliderProperty.SetValue(value); }
    std::string FillIcon() const { return _privateFillIconProperty.Value; }
    std::string HandleIcon() const { return _privateHandleIconProperty.Value; }
    std::string UpgradeBlueprintProgressHint() const { return _privateUpgradeBlueprintProgressHintProperty.Value; }
    bool IsOwned() const { return _privateIsOwnedProperty.Value; }
    std::string BpTips() const { return _privateBpTipsProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void PlayTween();
    /// A count as a share of the next level's need, 0 to 1; full when nothing is needed.
    float Share(float count) const;
    /// Shows a count on the way to the new total: the bar, the count under it and its colours.
    void ShowCount(float count);

    std::shared_ptr<engine::Sequence> _sequence;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNumProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::ColorProperty _privateNameColorProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::FloatProperty _privateProgressSliderProperty;
    Zarn::Property<std::string> _privateFillIconProperty;
    Zarn::Property<std::string> _privateHandleIconProperty;
    Zarn::Property<std::string> _privateUpgradeBlueprintProgressHintProperty;
    Zarn::BoolProperty _privateIsOwnedProperty;
    Zarn::Property<std::string> _privateBpTipsProperty;
};

} // namespace ZarnGUI
