#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Sequence;
} // namespace engine

namespace ZarnGUI {

/// Shows that a new chest was earned: its icon is born at the control that started the battle (or
/// at the attacked building of the campaign map), grows and rises, waits, then flies into the
/// chest button and fades there. The page hides itself at the end.
class PopPage_ChestAnim : public AbstractPage {
public:
    // The animation's settings, set in the page's template.
    float bornTime_Alpha = 1.0f;
    engine::Ease bornCurve_Alpha = engine::Ease::Linear;
    float bornTime_Scale = 2.0f;
    float bornStart_Scale = 0.3f;
    float bornEnd_Scale = 1.5f;
    engine::Ease bornCurve_ScaleX = engine::Ease::Linear;
    engine::Ease bornCurve_ScaleY = engine::Ease::Linear;
    float bornTime_Move = 1.5f;
    engine::Vector2 bornDistance_Move{0.0f, 200.0f};
    engine::Ease bornCurve_Move = engine::Ease::Linear;
    float flyTime = 0.8f;
    float flyDelayTime = 0.2f;
    engine::Ease flyCurve_Alpha = engine::Ease::Linear;
    float flyEnd_Scale = 0.2f;
    engine::Ease flyCurve_Scale = engine::Ease::Linear;
    engine::Ease flyCurve_MoveX = engine::Ease::Linear;
    engine::Ease flyCurve_MoveY = engine::Ease::Linear;
    engine::Ref<engine::RectTransform> tweenTarget;

    std::string ChestIcon() const { return _privateChestIconProperty.Value; }
    float IconAlpha() const { return _privateIconAlphaProperty.Value; }
    std::int32_t ChestId() const { return chestId; }
    engine::Vector2 StartAnchorPos() const { return startAnchorPos; }
    engine::Vector2 EndAnchorPos() const { return endAnchorPos; }
    /// The birth's length: the longest of its three tweens.
    float BornTime() const { return bornTime; }
    /// From the start delay's end to the page hiding itself.
    float SequenceDuration() const;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void Play();
    void TakePositions();

    std::int32_t chestId = 0;
    std::string posId;
    engine::Vector2 startAnchorPos{};
    engine::Vector2 stepAnchorPos{};
    engine::Vector2 endAnchorPos{};
    float bornTime = 0.0f;
    engine::Ref<engine::RectTransform> myRect;
    std::shared_ptr<engine::Sequence> _sequence;

    Zarn::Property<std::string> _privateChestIconProperty;
    Zarn::FloatProperty _privateIconAlphaProperty;
};

} // namespace ZarnGUI
