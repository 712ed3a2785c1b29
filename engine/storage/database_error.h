#pragma once

#include "engine/base/errors.h"

#include <string>

namespace engine {

/// A failure reported by the database, with its primary result code so that callers can tell a
/// duplicate row (kConstraint) from a busy file or a damaged one.
class DatabaseError : public Error {
public:
    // The primary result codes callers act on; the numbers are the database's own.
    static constexpr int kError = 1;
    static constexpr int kBusy = 5;
    static constexpr int kLocked = 6;
    static constexpr int kIoError = 10;
    static constexpr int kCorrupt = 11;
    static constexpr int kCantOpen = 14;
    static constexpr int kConstraint = 19;
    static constexpr int kNotADatabase = 26;

    DatabaseError(int code, const std::string& message) : Error(message), _code(code) {}

    /// The primary result code (the low byte of the extended code).
    int Code() const { return _code & 0xff; }

private:
    int _code;
};

} // namespace engine
