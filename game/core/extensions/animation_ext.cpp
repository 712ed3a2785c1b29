/*
 * Forwards its arguments to the same-named method of `Extensionstatic`, moving the name and
 * callback along, and adds no playback logic of its own.
 */
#include "game/core/extensions/animation_ext.h"

#include "game/core/extensions/extension_static.h"

namespace Zarn {

void AnimationExt::AnimationPlayCallThreeMeth(engine::Animation* ani, std::string name, bool useTimeScale,
                                              engine::Delegate<void()> callback) {
    Extensionstatic::AnimationPlayCallThreeMeth(ani, std::move(name), useTimeScale, std::move(callback));
}

} // namespace Zarn
