#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// What reading a database file's version code found. A file that could not be read because it
/// is busy, locked or failing is Unreadable, not version-less: it may hold the player's records.
struct DatabaseVersion {
    enum class State : std::uint8_t { Read, Unversioned, Unreadable };

    State state = State::Unversioned;
    /// The code in the row whose id is 1; 0 unless state is Read.
    std::int32_t code = 0;

    /// Reads "SELECT versioncode FROM version where id = 1" on its own connection, closed
    /// before it returns. A missing table or row, a damaged file or a value that is no 32-bit
    /// integer is Unversioned; every other failure is Unreadable. Failures are logged.
    static DatabaseVersion Read(const std::string& path);
};

} // namespace Zarn
