/*
 * Feeds a table its text and parses only when needed.
 */
#include "game/data/tables/text_cfg_data.h"

namespace Zarn {

void TextCfgData::LoadConfig(const std::optional<std::string>& cfgDataContent) {
    // Two empty optionals compare equal, so without the first test a missing text would never
    // reach Load.
    if (cfgDataContent && cfgDataContent == _cfgDataContent)
        return;
    _cfgDataContent = cfgDataContent;
    Load(cfgDataContent);
}

bool TextCfgData::IsRelativeToFile(std::string_view fileName) const {
    return ConfigFileName() == fileName;
}

} // namespace Zarn
