#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A fault in a content file: which file, which line and why. Its text reads "file:line: reason",
/// the form the packer stops with and the game logs.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, int line, std::string reason);

    const std::string& File() const { return _file; }
    int Line() const { return _line; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    int _line = 0;
    std::string _reason;
};

} // namespace engine
