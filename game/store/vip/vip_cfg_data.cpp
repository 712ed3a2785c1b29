/*
 * Reads the VIP offers from JSON into a list, finds them by id and writes their length as text.
 * Durations are stored in seconds and turned back into days only for display.
 */
#include "game/store/vip/vip_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_format.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/text/number_text.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace Zarn {
namespace {

constexpr std::int32_t kSecondsPerDay = 86400;
/// Offers below this id read "day" in the languages that tell one from many.
constexpr std::int32_t kFirstPluralId = 2;

} // namespace

// Null when no offer has the id. The pointer goes into _rows, so it must not be kept across a
// Load, which clears them.
const VipCfgInfo* VipCfgData::GetVipCfgInfo(std::int32_t id) const {
    for (const auto& row : _rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// The word follows the offer's id and not the number of days: id 1 reads "DAY", id 2 and above
// "DAYS". A sustain of 604800 is 604800 / 86400 = 7 days.
std::string VipCfgData::DayText(const VipCfgInfo& row) {
    return NumberText::Decimal(row.sustain / kSecondsPerDay, 2) + LanguageManager::GetLanguageSpace() +
           LanguageManager::GetValue(row.id < kFirstPluralId ? "DAY" : "DAYS");
}

// The old offers go first, so a missing text, broken JSON or a root that is not an object leaves
// the table empty.
void VipCfgData::Load(const std::optional<std::string>& text) {
    _rows.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        return;
    for (const auto& [key, value] : *root) {
        // The try is inside the loop so that a bad offer costs only itself. The throws below serve
        // as jumps to the log line, and a row is added only after its checks, so none is half
        // filled.
        try {
            const auto fields = value.AsDict();
            const auto id = engine::NumberParse::TryParseInt32(key);
            if (fields == nullptr || !id)
                throw engine::FormatError("not an offer");
            const engine::Value* price = fields->Find("p");
            const engine::Value* days = fields->Find("t");
            const auto dayCount = days != nullptr ? engine::NumberParse::TryParseInt32(days->ToString()) : std::nullopt;
            if (price == nullptr || !dayCount)
                throw engine::FormatError("\"p\" or \"t\" is missing or \"t\" is not an integer");
            _rows.push_back(
                {*id, ResCost::FromString(price->ToString()), static_cast<double>(*dayCount * kSecondsPerDay)});
        } catch (const std::exception& error) {
            engine::Log::Error("vipData: offer " + key + " skipped: " + error.what());
        }
    }
}

} // namespace Zarn
