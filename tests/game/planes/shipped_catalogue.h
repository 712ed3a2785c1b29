#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// The text of a table the game ships.
inline std::string ShippedConfigText(const std::string& name) {
    std::ifstream file(std::string(CW_BUILD_CONTENT_DIR) + "/config/" + name + ".json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The text of the plane catalogue the game ships, so that progression tests use real plane codes.
inline std::string ShippedCatalogueText() {
    return ShippedConfigText("planeEtcInfo");
}

/// The season manual's own tables as shipped (no season runs until the server sends one), which
/// a plane's usability consults for trials.
inline std::vector<std::pair<std::string, std::string>> ShippedSeasonTables() {
    std::vector<std::pair<std::string, std::string>> tables;
    for (const char* name : {"seasonManualMisc", "sznManTre"})
        tables.emplace_back(name, ShippedConfigText(name));
    return tables;
}

} // namespace testing_support
