#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A file packed as it is (a table, a script, a settings file): its asset name and its bytes.
struct TextAsset {
    std::string name;
    std::vector<std::uint8_t> bytes;

    std::string Text() const { return {bytes.begin(), bytes.end()}; }
};

} // namespace engine
