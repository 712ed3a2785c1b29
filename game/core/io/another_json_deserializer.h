#pragma once

#include "engine/base/json.h"

#include <optional>
#include <string_view>

namespace Zarn {

/// Hands the cloud-storage kit the game's own JSON reader. Its replies come from outside, so a
/// reply that is malformed or of the wrong shape is answered with false, never with an error.
class AnotherJsonDeserializer {
public:
    /// Parses `text` into `slot` when it is JSON whose value is exactly a `T` (or any value when
    /// `T` is `engine::Value`); otherwise returns false and leaves `slot` empty.
    template <typename T>
    bool Deserialize(std::string_view text, std::optional<T>& slot) const {
        slot.reset();
        const std::optional<engine::Value> parsed = Read(text);
        if (!parsed)
            return false;
        if constexpr (std::is_same_v<T, engine::Value>) {
            slot = *parsed;
        } else {
            if (!parsed->Is<T>())
                return false;
            slot = parsed->Get<T>();
        }
        return true;
    }

private:
    std::optional<engine::Value> Read(std::string_view text) const;
};

} // namespace Zarn
