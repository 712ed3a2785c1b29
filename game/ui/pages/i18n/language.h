#pragma once

#include "game/core/collections/dictionaries.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Zarn {

/// One language's texts as the bundle "languages.ab" holds them, an asset per language named after
/// it: {"VersionCode": 1, "Dict": {"Key": "text", ...}}.
class Language {
public:
    static constexpr const char* kBundleName = "languages.ab";

    std::int32_t VersionCode = 1;
    std::shared_ptr<LanguageDictionary> Dict = std::make_shared<LanguageDictionary>();

    /// The asset read from its text; null for a text that is not such a record or holds a text
    /// that is not a string.
    static std::shared_ptr<Language> FromText(std::string_view text);
};

} // namespace Zarn
