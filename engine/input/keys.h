#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Keys are named as the key map and the walks write them ("A", "Space", "Left", "Escape",
/// "Left Shift"); a key code is the window system's code for that name.
int KeyFromName(std::string_view name);
/// The name of a key code; empty for an unknown code.
std::string KeyName(int key);

/// The key the game treats as the device's back key.
inline constexpr std::string_view kBackKeyName = "Escape";

} // namespace engine
