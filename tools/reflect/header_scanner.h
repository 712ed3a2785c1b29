#pragma once

#include "model.h"

#include <string>
#include <vector>

namespace reflect_tool {

/// Parses a folder's headers once, as one translation unit, and collects what they declare.
class HeaderScanner {
public:
    struct Options {
        std::vector<std::string> headers;   // absolute paths
        std::vector<std::string> clangArgs; // the project's compile flags
        std::string prelude;                // included first, as the precompiled header is
        bool patchable = false;             // classes of this folder get patch sites
    };

    /// Throws `std::runtime_error` with the compiler's messages when the headers do not parse.
    /// `filesRead`, when given, gets every file the parse read, the folder's headers among them.
    static std::vector<ClassModel> Scan(const Options& options, std::vector<std::string>* filesRead = nullptr);
};

} // namespace reflect_tool
