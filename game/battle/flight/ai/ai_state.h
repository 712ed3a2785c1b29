#pragma once

namespace Zarn {

class AIEntity;

/// One state of a computer pilot: a global state that may claim the frame, a manoeuvre, the
/// target search or a fire state. The machine enters it, runs it each frame and leaves it.
class State {
public:
    virtual ~State() = default;
    virtual void AIEnter(AIEntity& entity) = 0;
    /// True when the state has taken this frame.
    virtual bool AIExcute(AIEntity& entity) = 0;
    virtual void AIExit(AIEntity& entity) = 0;
};

} // namespace Zarn
