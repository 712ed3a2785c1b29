#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The base of every error the engine and the game throw. The frame loop catches these per hook,
/// per routine and per continuation, logs them and goes on: a mistake is a line in the log.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Going through an empty `Ref`, a dropped shared reference or a destroyed object.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// An index or key outside what a container holds.
class IndexError : public Error {
public:
    using Error::Error;
};

/// A value read as a type it does not have.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

/// An argument a function cannot work with.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A text that does not parse as what it should be.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A number outside the range of the type it is converted to.
class OverflowError : public Error {
public:
    using Error::Error;
};

/// An operation that the object's present state does not allow.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

} // namespace engine
