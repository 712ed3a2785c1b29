#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/math/easing_curves_util.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <memory>
#include <string>

namespace Zarn {

class RootModelView;

/// What a centre label shows: its lines, whether it is up and how opaque it is.
class IInGameLabelItemContext {
public:
    virtual ~IInGameLabelItemContext() = default;
    virtual std::string GetHint() const = 0;
    virtual void SetHint(std::string value) = 0;
    virtual bool GetVisableHint() const = 0;
    virtual void SetVisableHint(bool value) = 0;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float value) = 0;
    virtual std::string GetBossTalk() const = 0;
    virtual void SetBossTalk(std::string value) = 0;
    virtual std::string GetSubHint() const = 0;
    virtual void SetSubHint(std::string value) = 0;
    virtual engine::Color GetColorAlpha() const = 0;
    virtual void SetColorAlpha(engine::Color value) = 0;
};

/// The label's model as the label template binds it: one property per member.
class InGameLabelItemContextView : public Context, public IInGameLabelItemContext {
public:
    InGameLabelItemContextView();

    std::string GetHint() const override { return _privateHintProperty.Value; }
    void SetHint(std::string value) override { _privateHintProperty.SetValue(std::move(value)); }
    bool GetVisableHint() const override { return _privateVisableHintProperty.Value; }
    void SetVisableHint(bool value) override { _privateVisableHintProperty.SetValue(value); }
    float GetAlpha() const override { return _privateAlphaProperty.Value; }
    void SetAlpha(float value) override { _privateAlphaProperty.SetValue(value); }
    std::string GetBossTalk() const override { return _privateBossTalkProperty.Value; }
    void SetBossTalk(std::string value) override { _privateBossTalkProperty.SetValue(std::move(value)); }
    std::string GetSubHint() const override { return _privateSubHintProperty.Value; }
    void SetSubHint(std::string value) override { _privateSubHintProperty.SetValue(std::move(value)); }
    engine::Color GetColorAlpha() const override { return _privateColorAlphaProperty.Value; }
    void SetColorAlpha(engine::Color value) override { _privateColorAlphaProperty.SetValue(value); }

private:
    Property<std::string> _privateHintProperty;
    BoolProperty _privateVisableHintProperty;
    FloatProperty _privateAlphaProperty;
    Property<std::string> _privateBossTalkProperty;
    Property<std::string> _privateSubHintProperty;
    ColorProperty _privateColorAlphaProperty;
};

/// A centre-screen battle label: it enters large and transparent, shrinks to its size while it
/// brightens, holds, and fades out. Everything runs on real time, so a label still plays while
/// the game is paused. A new text restarts it from the entry.
class InGameLabelItem : public engine::Component {
public:
    static constexpr float SCALE_FADEIN = 3.0f;
    static constexpr float SCALE_FADEOUT = 1.0f;
    static constexpr float kDismissSeconds = 1.0f;

    engine::Ref<Zarn::RootModelView> RootModelView;
    EasingCurvesUtil::EaseType easeTypeFadein = EasingCurvesUtil::EaseType::linear;
    EasingCurvesUtil::EaseType easeTypeFadeout = EasingCurvesUtil::EaseType::linear;

    void ShowText(float fadeInTime, float fadeOutTime, float showTime, std::string hint, std::string subHint);
    void DismissText();
    /// Whether the label is entering or holding this text; its exit and a hidden label do not count.
    bool Holds(const std::string& hint) const;
    /// Whether the label is on the screen at all: entering, holding or leaving.
    bool Showing() const { return _phase != Phase::Hidden; }
    /// Starts the hold of the text on screen over again, so that a repeated message stays up at
    /// its size instead of entering anew.
    void KeepHolding();
    /// Takes the label off the screen at once.
    void Clear();
    void SetBossTalk();
    IInGameLabelItemContext& Context() { return *_context; }

protected:
    void OnObjectCreated() override;

private:
    engine::Routine Show(float fadeInTime, float fadeOutTime, float showTime);
    engine::Routine Dismiss(float duration);
    void SetScale(float scale);

    enum class Phase { Hidden, Entry, Hold, Exit };

    std::unique_ptr<InGameLabelItemContextView> _context;
    float passTime = 0.0f;
    Phase _phase = Phase::Hidden;
    double _holdStart = 0.0;
};

} // namespace Zarn
