#pragma once

#include "engine/animation/animation.h"
#include "engine/base/delegate.h"
#include "engine/base/value.h"
#include "engine/math/ray.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
struct RaycastHit;
class Texture2D;
} // namespace engine

namespace Zarn {

/// Composite formatting for Lua scripts, in a class that script patches leave alone.
class Extensionstatic {
public:
    /// A bad format or an index beyond `obj` throws `FormatError`.
    static std::string StringFormat(std::string_view str, std::span<const engine::Value> obj);

    /// A texture of the encoded PNG or JPEG image in `bytes`, at the image's size; when the bytes
    /// do not decode, a blank 40 x 40 texture. Needs a render context.
    static std::shared_ptr<engine::Texture2D> LoadImage(std::span<const std::uint8_t> bytes);
    /// The same; `bol` drops the texture's copy in memory once it is on the device.
    static std::shared_ptr<engine::Texture2D> LoadImageWithTwo(std::span<const std::uint8_t> bytes, bool bol);
    /// Writes the whole screen to `path` as PNG, replacing a file there. File errors reach the
    /// caller; without a render context it throws `InvalidOperationError`.
    static void SavePngWithTexture2D(const std::string& path);

    /// Plays the clip `name` on `ani` as a routine of the first `Routine_Runner` in the loaded
    /// scenes (see `Extensions::Play`), then calls `callback` once when one is given. Without a
    /// runner it throws `InvalidOperationError`, without an animation `NullReferenceError`, and
    /// nothing plays.
    static void AnimationPlayCallThreeMeth(engine::Animation* ani, std::string name, bool useTimeScale,
                                           engine::Delegate<void()> callback);

    /// The physics ray cast along `ray` without length limit against the default layers; true
    /// when it hit, with `hitInfo` filled in. The same cast as `PhysicsExt::Raycast_22`.
    static bool RayFunction(engine::Ray ray, engine::RaycastHit& hitInfo);
};

} // namespace Zarn
