#pragma once

#include "engine/animation/animation.h"
#include "engine/base/delegate.h"

#include <string>

namespace Zarn {

/// The clip player of `Extensionstatic` under the name scripts in this namespace call. Unlike that
/// class, a script patch may replace it.
/// @patchable
class AnimationExt {
public:
    /// See `Extensionstatic::AnimationPlayCallThreeMeth`.
    static void AnimationPlayCallThreeMeth(engine::Animation* ani, std::string name, bool useTimeScale,
                                           engine::Delegate<void()> callback);
};

} // namespace Zarn
