#pragma once

#include <string>
#include <string_view>

namespace Zarn {

/// What the counter at the HUD's top left counts. Every mode that counts the same thing shows it
/// under one picture and one caption, so a pilot who has learnt the duel's score reads the score
/// challenge's at a glance.
class FightObjectives {
public:
    /// The text key of the caption over the count of the kind a picture stands for; empty for a
    /// picture that is no kind's.
    static std::string CaptionKey(std::string_view sprite);
};

} // namespace Zarn
