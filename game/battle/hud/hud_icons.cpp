#include "game/battle/hud/hud_icons.h"

#include <array>
#include <utility>

namespace Zarn {

namespace {

// Code points of the icon font, one picture per thing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kGlyphs{{
    {"Icon_Target_Boss", "\uE838"},                 // star
    {"Plane_Versus_E", "\uE539"},                   // flight
    {"Icon_Balloonbomb", "\uE6DD"},                 // bubble chart
    {"Icon_Anti-aircraft_guns", "\uE3B0"},          // camera iris, a gun's muzzle ring
    {"Icon_Anti-aircraft_empty_missile", "\uE55D"}, // navigation arrow
    {"Icon_Radar", "\uE1E2"},                       // tethering waves
    {"Icon_UAV", "\uE332"},                         // a propeller, a drone's rotor
    {"Icon_NPC", "\uE7FD"},                         // person
    {"Icon_Player", "\uE853"},                      // account circle
    {"Wiff_Slow", "\uE640"},                        // network check
    {"Wiff_Disconnect", "\uE1DA"},                  // signal off
}};

} // namespace

std::string HudIcons::Glyph(std::string_view spriteName) {
    for (const auto& [name, glyph] : kGlyphs) {
        if (name == spriteName)
            return std::string(glyph);
    }
    return {};
}

} // namespace Zarn
