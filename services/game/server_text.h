#pragma once

#include <string>

namespace Zarn::Services {

/// Checks of the texts players write for others to see (names, descriptions), as the client's
/// own inputs make them.
namespace ServerText {

/// The text without blanks and tabs at either end.
std::string Trim(const std::string& text);
/// Whether the text holds a word of the client's filter list (read once from the packed content).
bool HoldsFilteredWord(const std::string& text);

} // namespace ServerText

} // namespace Zarn::Services
