#include "engine/tween/sequence.h"

#include "engine/base/log.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() {
    SetEase(Ease::Linear);
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    Place(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
    Place(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback call) {
    return InsertCallback(_duration, std::move(call));
}

Sequence& Sequence::InsertCallback(float time, Callback call) {
    AddItem({std::max(0.0f, time), nullptr, std::move(call)});
    return *this;
}

void Sequence::Place(float start, const std::shared_ptr<Tween>& tween) {
    if (tween == nullptr || !tween->IsActive() || tween.get() == this || tween->_inSequence || tween->HasStarted()) {
        Log::Warning("A tween that is gone, running or in a sequence already cannot join a sequence.");
        return;
    }
    tween->_inSequence = true;
    tween->_playing = false;
    if (tween->_loops == kInfiniteLoops)
        tween->_loops = 1;
    const float at = start + tween->_delay;
    tween->_delay = tween->_delayElapsed = 0.0f;
    _lastStart = at;
    _duration = std::max(_duration, at + tween->Duration(true));
    AddItem({at, tween, nullptr});
}

void Sequence::AddItem(Item item) {
    // Kept in time order, items at one time in the order they came.
    const auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                                     [](float start, const Item& other) { return start < other.start; });
    _items.insert(at, std::move(item));
}

void Sequence::Render(float position, int loop) {
    const bool newLoop = loop != _lastLoop;
    // Moving forward, earlier items are shown first, so that a later tween of the same value wins;
    // moving back, the other way round.
    const bool forward = newLoop || position >= _lastPosition;
    const float from = newLoop ? 0.0f : _lastPosition;
    if (newLoop && _lastLoop >= 0 && GetLoopMode() != LoopMode::Yoyo) {
        // A new loop starts over: everything goes back to its start, last item first.
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (it->tween && it->shown > 0.0f && it->tween->IsActive()) {
                it->tween->MoveTo(0.0f);
                it->shown = 0.0f;
            }
        }
    }
    _lastLoop = loop;
    _lastPosition = position;

    const auto show = [&](Item& item) {
        if (item.tween == nullptr) {
            if (newLoop || (!forward && position <= item.start))
                item.shown = -1.0f;
            if (forward && item.start <= position && (item.start > from || item.shown < 0.0f)) {
                item.shown = 0.0f;
                Fire(item.call, "sequence call");
            }
            return;
        }
        if (!item.tween->IsActive())
            return;
        const float local = std::clamp(position - item.start, 0.0f, item.tween->Duration(true));
        // A tween not reached yet is left alone; one that moved, or is reached for the first time,
        // is shown where it now is.
        if (item.shown < 0.0f ? position < item.start : local == item.shown)
            return;
        item.shown = local;
        item.tween->MoveTo(local);
    };
    if (forward) {
        for (Item& item : _items)
            show(item);
    } else {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it)
            show(*it);
    }
}

} // namespace engine
