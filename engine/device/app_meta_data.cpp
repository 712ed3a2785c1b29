/*
 * Returns a fixed identifier and looks up meta-data texts, going through loading and parsing on
 * each call.
 */
#include "engine/device/app_meta_data.h"

#include "engine/assets/resources.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/device/paths.h"

namespace engine {

std::string AppMetaData::Identifier() {
    return Paths::kAppFolderName;
}

std::optional<std::string> AppMetaData::Get(std::string_view key) {
    const auto text = Resources::LoadText(kResourceName);
    const auto parsed = text ? Json::TryParse(*text) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const Value* value = dict ? dict->Find(key) : nullptr;
    // A number or nested object under the key also gives none, since only an exact string counts.
    if (value == nullptr || !value->Is<std::string>())
        return std::nullopt;
    return value->Get<std::string>();
}

} // namespace engine
