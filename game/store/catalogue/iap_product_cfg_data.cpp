/*
 * Loads the offer catalogue and serves its packages by kind, position or primary key. Load maps
 * the header's column names to places, builds each row into a package, hands the kind's extra
 * columns to IAPProductHelper and then files the package under its kind. The lists here and the
 * helper's maps are emptied and refilled together, because the helper refers to packages by index
 * and address.
 */
#include "game/store/catalogue/iap_product_cfg_data.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/store/catalogue/iap_product_helper.h"

#include <map>
#include <stdexcept>

namespace Zarn {
namespace {

using IAP::IAPProductHelper;
using Header = std::map<std::string, std::size_t>;

std::string KindName(IAPType kind) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(IAPType), static_cast<std::int64_t>(kind)));
}

/// A column that the rows of some kinds must hold within the row.
const std::string& RequiredField(const std::vector<std::string>& fields, const Header& header, const char* column) {
    // Only the column's presence is tested, so an empty field passes. The returned reference
    // points into fields and lives no longer than it.
    const auto place = header.find(column);
    if (place == header.end() || place->second >= fields.size())
        throw engine::FormatError(std::string("the row has no ") + column);
    return fields[place->second];
}

// A missing column and a short row both become empty text, with no error.
std::string OptionalField(const std::vector<std::string>& fields, const Header& header, const char* column) {
    const auto place = header.find(column);
    return place != header.end() && place->second < fields.size() ? fields[place->second] : std::string();
}

/// The part after the first ':' of a field that must hold one.
std::pair<std::string, std::string> SplitPair(const std::string& text, const char* column) {
    // Splits at the first colon only and returns both halves: "a:b:c" gives "a" and "b:c".
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        throw engine::FormatError(std::string(column) + " \"" + text + "\" has no ':'");
    return {text.substr(0, colon), text.substr(colon + 1)};
}

std::int32_t IntOrZero(const std::string& text) {
    return engine::NumberParse::TryParseInt32(text).value_or(0);
}

// Runs before the package is listed, so a throw from here keeps the whole row out of the
// catalogue. Kinds without a case carry no extras.
void RecordExtras(const IAPProduct& package, const std::vector<std::string>& fields, const Header& header) {
    switch (package.IAPType) {
    case IAPType::Diamond: {
        // Only the amount is stored: "diamond:60" records 60. An amount that does not parse
        // becomes 0, but a missing colon rejects the row.
        const auto [id, amount] = SplitPair(RequiredField(fields, header, "firstRwd_Diamond"), "firstRwd_Diamond");
        const engine::DateTime none;
        IAPProductHelper::SetFirstPurchaseRwd(
            package, IntOrZero(amount),
            CfgDataUtils::TryParseDateTime(OptionalField(fields, header, "firstTime"), none),
            CfgDataUtils::TryParseDateTime(OptionalField(fields, header, "lastReset"), none));
        break;
    }
    case IAPType::MonthlyCard:
        IAPProductHelper::SetDailyRwd(package, RequiredField(fields, header, "dailyRwd"));
        break;
    case IAPType::TeamGift: {
        // The text holds diamonds first and the count second, the reverse of AddRedPacketInfo's
        // parameters: "20:5" records 5 packets and 20 diamonds. A missing column gives empty text,
        // which has no colon, so the row is rejected.
        const auto [diamonds, count] = SplitPair(OptionalField(fields, header, "redPackets"), "redPackets");
        IAPProductHelper::AddRedPacketInfo(package, IntOrZero(count), IntOrZero(diamonds));
        break;
    }
    case IAPType::UpgradeOffer:
        // A blank mutex is recorded as 0, which differs from the -1 the getter gives when nothing
        // was recorded.
        IAPProductHelper::SetUpgradeOfferMutex(package, IntOrZero(OptionalField(fields, header, "mutex")));
        break;
    case IAPType::WeeklyGift:
        IAPProductHelper::SetDailyRwd(package, RequiredField(fields, header, "dailyRwd"));
        IAPProductHelper::SetWeeklyGiftEffect(package, RequiredField(fields, header, "effect"));
        break;
    default:
        break;
    }
}

} // namespace

// The pointer leads into m_DictByIapType, so it must not be kept across a Load that replaces the
// lists.
const IAPProductCfgData::ProductList* IAPProductCfgData::GetIAPProductList(IAPType kind) const {
    for (const auto& [listKind, list] : m_DictByIapType) {
        if (listKind == kind)
            return &list;
    }
    engine::Log::Warning("iapData, 未配置类型:" + KindName(kind));
    return nullptr;
}

// Gives 0 for an unlisted kind without logging, so it suits a check for whether a kind has
// packages.
std::int32_t IAPProductCfgData::Count(IAPType kind) const {
    for (const auto& [listKind, list] : m_DictByIapType) {
        if (listKind == kind)
            return static_cast<std::int32_t>(list.size());
    }
    return 0;
}

std::shared_ptr<const IAPProduct> IAPProductCfgData::GetIAPProduct(IAPType kind, std::int32_t position) const {
    // Also catches an unlisted kind, whose Count is 0, so the list dereferenced below is never
    // null. With 3 packages, positions 0 to 2 pass.
    if (position < 0 || position >= Count(kind)) {
        engine::Log::Error("获取 iap 条目错误. 请检查数据! iapType = " + KindName(kind) +
                           ", index = " + std::to_string(position));
        throw std::invalid_argument("index does not exist");
    }
    return (*GetIAPProductList(kind))[static_cast<std::size_t>(position)];
}

std::shared_ptr<const IAPProduct> IAPProductCfgData::GetProductByPrimaryKey(std::int32_t primaryKey) const {
    for (const auto& [kind, list] : m_DictByIapType) {
        for (const auto& package : list) {
            if (package->PrimaryKey == primaryKey)
                return package;
        }
    }
    return nullptr;
}

void IAPProductCfgData::Load(const std::optional<std::string>& text) {
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    // Returning before anything is cleared keeps the previous catalogue and its extras when the
    // text is no JSON object.
    if (root == nullptr)
        return;
    m_DictByIapType.clear();
    // The extras belong to this load's rows alone.
    IAPProductHelper::Clear();
    Header header;
    // Read ahead of the rows, so the header may stand anywhere in the object.
    // "iapType/index/scale" maps to places 0, 1 and 2. Without a header the map stays empty and
    // every row is logged and skipped.
    if (const engine::Value* head = root->Find(headStr)) {
        const auto columns = DataUtil::ParseStringList(head->ToString(), '/');
        for (std::size_t i = 0; i < columns.size(); ++i)
            header[columns[i]] = i;
    }
    for (const auto& [key, value] : *root) {
        if (key == headStr)
            continue;
        // The try block sits inside the loop, so a broken row costs only itself.
        try {
            const auto fields = DataUtil::ParseStringList(value.ToString(), '/');
            // The package gets its lasting address here, before RecordExtras uses that address as
            // a key. Moving the shared pointer into the list later does not move the package.
            auto package = std::make_shared<IAPProduct>(IAPProduct::GenerateIAPProduct(fields, header, key));
            RecordExtras(*package, fields, header);
            auto list = std::find_if(m_DictByIapType.begin(), m_DictByIapType.end(),
                                     [&](const auto& entry) { return entry.first == package->IAPType; });
            // A kind's list is created at its first good row and appended, which keeps first-seen
            // order: Diamond, PlaneGift, Diamond yields two lists, the first with two packages.
            if (list == m_DictByIapType.end())
                list = m_DictByIapType.insert(m_DictByIapType.end(), {package->IAPType, {}});
            list->second.push_back(std::move(package));
        } catch (const std::exception& error) {
            engine::Log::Error("iapData: row " + key + " skipped: " + error.what());
        }
    }
}

} // namespace Zarn
