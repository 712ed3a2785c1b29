#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

/// The text of the plane catalogue the game ships, so that progression tests use real plane codes.
inline std::string ShippedCatalogueText() {
    std::ifstream file(std::string(CW_BUILD_CONTENT_DIR) + "/config/planeEtcInfo.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace testing_support
