#pragma once

#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace engine {

/// Tweens and calls laid out on one timeline and played as one tween. A tween put into a
/// sequence stops running on its own; its delay is spent in placing it: `Append` places it at the
/// end plus its delay, `Join` at the start of the tween placed before it plus its delay (so delays
/// add up along joined tweens), `Insert` at a time plus its delay. Calls run once each time the
/// timeline passes them going forward. Restarting replays the tweens from their start values;
/// completing jumps every tween to its end.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float time, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback call);
    Sequence& InsertCallback(float time, Callback call);

    bool IsEmpty() const { return _items.empty(); }

protected:
    float LoopDuration() const override { return _duration; }
    void Render(float position, int loop) override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween; // none for a call
        Callback call;
        float shown = -1.0f; // where the tween was last shown; -1 before it ever was
    };

    void Place(float start, const std::shared_ptr<Tween>& tween);
    void AddItem(Item item);

    std::vector<Item> _items;
    float _duration = 0.0f;
    float _lastStart = 0.0f;
    float _lastPosition = 0.0f;
    int _lastLoop = -1;
};

} // namespace engine
