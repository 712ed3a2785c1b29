#pragma once

#include "engine/base/json.h"

#include <string>

namespace Zarn {

/// Hands the cloud-storage kit the game's own JSON writer, so that its requests are written
/// exactly as every other request of the game.
class AnotherJsonSerializer {
public:
    /// The JSON text of the value; a value the writer cannot write throws to the caller.
    template <typename T>
    std::string Serialize(const T& value) const {
        return Write(engine::Value(value));
    }

private:
    std::string Write(const engine::Value& value) const;
};

} // namespace Zarn
