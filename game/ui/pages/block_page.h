#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// Covers every other page while the game waits for something, so taps reach nothing below.
/// It may show a busy circle. After half a minute it gives up by itself: whatever it waited for
/// is abandoned, input works again, and the battle-room connection is dropped.
class BlockPage : public AbstractPage {
public:
    static constexpr float MaxDutation = 30.0f;

    bool CircleActive() const { return _privateCircleActiveProperty.Value; }
    float Duration() const { return duration; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Zarn::BoolProperty _privateCircleActiveProperty;
    float duration = 0.0f;
};

} // namespace ZarnGUI
