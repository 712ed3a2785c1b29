#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The system clipboard, as text fields copy to and paste from it. Without a window system it
/// holds the text within the program.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);
    /// The same, saying whether the clipboard took the text: false where the system has none.
    static bool TrySetText(std::string_view text);
};

} // namespace engine
