#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine::testing {

/// Counts the clip events that reach it, and has a float field for curves to drive.
class FlapListener : public Component {
public:
    float angle = 0.0f;
    std::vector<std::string> heard;

    // Defined here so that no patch site is made for them: the sites of two test folders
    // would share names.
    void OnFlap() { heard.push_back("flap"); }
    void OnMark(std::string mark) { heard.push_back(std::move(mark)); }
};

} // namespace engine::testing
