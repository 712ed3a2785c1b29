/*
 * Maps a counter's picture name to the text key of its caption through a fixed table.
 */
#include "game/battle/hud/fight_objectives.h"

#include <array>

namespace Zarn {

namespace {

struct Objective {
    std::string_view sprite;
    std::string_view caption;
};

// A kind's one picture and caption, in every mode that counts it.
constexpr std::array<Objective, 8> kObjectives{{
    {"Icon_Score", "ObjectiveScore"},
    {"Plane_Versus_E", "ObjectivePlanes"},
    {"Icon_UAV", "ObjectiveDrones"},
    {"Icon_Wave", "ObjectiveWave"},
    {"Icon_Balloonbomb", "ObjectiveBalloons"},
    {"Icon_Anti-aircraft_guns", "ObjectiveAAGuns"},
    {"Icon_Anti-aircraft_empty_missile", "ObjectiveMissileSites"},
    {"Icon_Radar", "ObjectiveRadars"},
}};

} // namespace

// The match is exact and case-sensitive: Icon_UAV gives ObjectiveDrones, while icon_uav gives an
// empty string, for which the HUD page skips translation and sets an empty caption.
std::string FightObjectives::CaptionKey(std::string_view sprite) {
    for (const Objective& objective : kObjectives) {
        if (objective.sprite == sprite)
            return std::string(objective.caption);
    }
    return {};
}

} // namespace Zarn
