#pragma once

#include <string>

namespace engine {

/// The folder where the game keeps what it writes on the device. `CLOUDWING_DATA_DIR` wins (walks
/// and tests point it at a fresh folder); otherwise `$XDG_DATA_HOME/cloudwing-arena`, and
/// `~/.local/share/cloudwing-arena` when that is unset. It is created when missing.
class DataFolder {
public:
    static std::string Path();
};

} // namespace engine
