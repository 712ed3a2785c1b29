/*
 * Trims player-written text and checks it against the filter words. The list is loaded by the
 * first check, not at startup, from the first content subfolder whose bundle yields it; later
 * checks go straight to the filter.
 */
#include "services/game/server_text.h"

#include "engine/assets/bundle.h"
#include "game/ui/pages/i18n/filter_word_manager.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Zarn::Services {
namespace {

/// The word list the client ships, read once from the packed content's bundle.
void LoadWordFilter() {
    static std::once_flag loaded;
    // A search that finds no bundle also counts as done and is not repeated, so the content must
    // be in place before the first check.
    std::call_once(loaded, [] {
        const char* content = std::getenv("CLOUDWING_CONTENT_DIR");
        std::error_code error;
        const std::filesystem::path root(content ? content : ".");
        for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
            const auto path = entry.path() / FilterWordManager::kBundleName;
            if (!std::filesystem::is_regular_file(path, error))
                continue;
            const auto bundle = engine::Bundle::Open(path.string());
            const auto bytes =
                bundle ? bundle->Read(std::string(FilterWordManager::kAssetName) + ".json") : std::nullopt;
            if (bytes) {
                FilterWordManager::Build(std::string(bytes->begin(), bytes->end()));
                return;
            }
        }
    });
}

} // namespace

std::string ServerText::Trim(const std::string& text) {
    constexpr const char* kBlanks = " \t\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    // For " ab " first is 1 and the last non-blank is 2, giving length 2. Line breaks are not
    // blanks here and stay.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool ServerText::HoldsFilteredWord(const std::string& text) {
    LoadWordFilter();
    bool filtered = false;
    FilterWordManager::Filter(text, filtered);
    return filtered;
}

} // namespace Zarn::Services
