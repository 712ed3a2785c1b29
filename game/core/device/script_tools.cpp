#include "game/core/device/script_tools.h"

#include "engine/base/regex.h"

namespace Zarn {

std::string ScriptTools::StripComments(std::string_view input) {
    // Leading white space may reach back over blank lines before the comment.
    static const engine::Regex kLineComments(R"(^\s*//.*$)", engine::Regex::Multiline);
    // The tempered body cannot step over a "*/", so a match ends at the comment's own end and
    // never swallows code on the way to a later one.
    static const engine::Regex kBlockComments(R"(^\s*/\*(?:(?!\*/)[\s\S])*\*/\s*$)", engine::Regex::Multiline);
    return kBlockComments.Replace(kLineComments.Replace(input, ""), "");
}

} // namespace Zarn
