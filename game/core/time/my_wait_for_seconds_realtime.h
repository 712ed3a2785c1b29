#pragma once

#include "engine/scene/routine.h"

namespace Zarn {

/// A real-time wait that can be awaited again: it arms itself on its first test and disarms when
/// it ends, so each wait on the same object lasts `waitTime` seconds of real time.
///
///     MyWaitForSecondsRealtime blink(0.5f);
///     while (true) { co_await blink; Toggle(); }
class MyWaitForSecondsRealtime : public engine::CustomYieldInstruction {
public:
    explicit MyWaitForSecondsRealtime(float time) : _waitTime(time) {}

    float waitTime() const { return _waitTime; }
    void SetWaitTime(float time) { _waitTime = time; }

    bool KeepWaiting() override;
    void Reset() { m_WaitUntilTime = -1.0; }

private:
    float _waitTime;
    double m_WaitUntilTime = -1.0; // real time at which the armed wait ends; -1 when not armed
};

} // namespace Zarn
