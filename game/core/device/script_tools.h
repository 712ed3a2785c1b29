#pragma once

#include <string>
#include <string_view>

namespace Zarn {

/// Strips comments that stand on lines of their own from a script, before it is shipped or run.
class ScriptTools {
public:
    /// Removes lines holding only a "//" comment, and block comments that start a line and end
    /// at their own first "*/" with nothing but blanks after it. A comment after code stays, and
    /// so does a block comment with code after it on its last line: no code is ever removed.
    static std::string StripComments(std::string_view input);
};

} // namespace Zarn
