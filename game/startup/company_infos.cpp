/*
 * Reads a set of notice and policy texts from a JSON settings asset and picks the Chinese or
 * English one by the current language. Load fetches the asset and passes its text to FromJson,
 * which copies the known keys into a fresh object. The language is asked on each call of a getter,
 * so a change of language shows without loading again.
 */
#include "game/startup/company_infos.h"

#include "engine/assets/text_asset.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/data/assets/loader.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {
namespace {

// Leaves the field untouched when the key is absent or its value is not a string, so one bad entry
// does not spoil the rest.
void Read(const engine::ValueDict& dict, const char* key, std::string& field) {
    if (const engine::Value* value = dict.Find(key); value != nullptr && value->Is<std::string>())
        field = value->Get<std::string>();
}

// Returns one of its arguments by reference, so both must outlive the result; the callers pass
// members, which live as long as their CompanyInfos.
const std::string& ByLanguage(const std::string& chinese, const std::string& english) {
    return LanguageManager::IsChineseSimplified() ? chinese : english;
}

} // namespace

const std::string& CompanyInfos::PermissionInfoUrl() const {
    return ByLanguage(PermissionInfo_CH, PermissionInfo_EN);
}

const std::string& CompanyInfos::AgreementInfoUrl() const {
    return ByLanguage(AgreementInfo_CH, AgreementInfo_EN);
}

const std::string& CompanyInfos::PolicyInfoUrl() const {
    return ByLanguage(PolicyInfo_CH, PolicyInfo_EN);
}

std::optional<CompanyInfos> CompanyInfos::FromJson(std::string_view text) {
    const auto parsed = engine::Json::TryParse(text);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    // An array or broken text gives no result, while an empty object "{}" gives infos with every
    // field at its default.
    if (!dict)
        return std::nullopt;
    CompanyInfos infos;
    Read(*dict, "PublishNotice", infos.PublishNotice);
    Read(*dict, "PermissionInfo_CH", infos.PermissionInfo_CH);
    Read(*dict, "PermissionInfo_EN", infos.PermissionInfo_EN);
    Read(*dict, "AgreementInfo_CH", infos.AgreementInfo_CH);
    Read(*dict, "AgreementInfo_EN", infos.AgreementInfo_EN);
    Read(*dict, "PolicyInfo_CH", infos.PolicyInfo_CH);
    Read(*dict, "PolicyInfo_EN", infos.PolicyInfo_EN);
    return infos;
}

std::optional<CompanyInfos> CompanyInfos::Load() {
    const auto asset = Loader::ScriptableConfigLoader(kAssetName);
    if (!asset)
        return std::nullopt;
    auto infos = FromJson(asset->Text());
    // Only content that cannot be read is logged here; a missing asset has already returned empty
    // above.
    if (!infos)
        engine::Log::Error(std::string("The settings asset ") + kAssetName + " is not a JSON object.");
    return infos;
}

} // namespace Zarn
