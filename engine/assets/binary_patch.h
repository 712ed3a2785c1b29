#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Binary patches in the classic bsdiff layout ("BSDIFF40", then bzip2-compressed control,
/// difference and extra blocks), so that a content update sends only what changed in a file.
/// `Make` finds long runs that the new file shares with the old one; `Apply` rebuilds the new
/// file and rejects a patch that is malformed or does not fit the old file.
class BinaryPatch {
public:
    static std::vector<std::uint8_t> Make(std::span<const std::uint8_t> oldFile, std::span<const std::uint8_t> newFile);
    /// Throws FormatError for a malformed patch.
    static std::vector<std::uint8_t> Apply(std::span<const std::uint8_t> oldFile, std::span<const std::uint8_t> patch);
};

} // namespace engine
