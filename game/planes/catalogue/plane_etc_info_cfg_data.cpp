/*
 * Holds the plane catalogue and answers queries on it by code, class, unlock order and random
 * draw. Load checks the JSON object, has ReadRows turn each member but the header into a shared
 * row, and sorts the rows by Ord, which is the order the list queries return. The first row read
 * is also kept as the basic plane, which pads random draws that lack candidates. Queries share the
 * row objects with the catalogue instead of copying them.
 */
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/math/random.h"
#include "game/core/data/random_utils.h"
#include "game/core/extensions/split_text.h"
#include "game/data/tables/cfg_data_utils.h"

#include <algorithm>

namespace Zarn {

namespace {

constexpr std::string_view kHeaderMember = "id";
constexpr std::string_view kHeaderSplit = "|";
// Classes outside this list are not drawn, however wide the requested range is.
constexpr PlaneCategory kRandomPickCategories[] = {PlaneCategory::C, PlaneCategory::B, PlaneCategory::A,
                                                   PlaneCategory::S, PlaneCategory::S2};

// A file without its header, or with two, cannot be read column by column; refuse it whole.
void CheckHeader(const engine::ValueDict& members) {
    std::size_t headers = 0;
    for (const auto& member : members)
        headers += member.key == kHeaderMember ? 1 : 0;
    if (headers != 1)
        throw engine::FormatError("planeEtcInfo needs exactly one header member \"id\"");
}

} // namespace

// The map is built on the first call and shared afterwards. Only these four classes have a basic
// plane, and the codes are fixed here, not taken from the loaded rows.
const std::map<PlaneCategory, std::string>& PlaneEtcInfoCfgData::BasicPlanes() {
    static const std::map<PlaneCategory, std::string> planes = {
        {PlaneCategory::C, "C01"}, {PlaneCategory::B, "B01"}, {PlaneCategory::A, "A01"}, {PlaneCategory::S, "S01"}};
    return planes;
}

// A class without an entry has no basic plane: (B, "B01") is true, (S2, "S01") is false.
bool PlaneEtcInfoCfgData::IsBasicPlane(PlaneCategory category, const std::string& code) {
    const auto it = BasicPlanes().find(category);
    return it != BasicPlanes().end() && it->second == code;
}

void PlaneEtcInfoCfgData::Load(const std::optional<std::string>& text) {
    // ReadRows sets this only while it is empty, so without the reset a reload would keep the
    // first row of the previous load.
    basicPlaneInfo.reset();
    if (!text)
        throw engine::NullReferenceError("planeEtcInfo has no text");
    const std::shared_ptr<engine::ValueDict> members = engine::Json::Parse(*text).AsDict();
    if (!members)
        throw engine::InvalidCastError("planeEtcInfo is not an object");
    CheckHeader(*members);

    // One member is the header, so five members make four rows. CheckHeader has to run first: on
    // an empty object this subtraction would wrap around.
    const std::size_t rows = members->Count() - 1;
    // ReadRows writes by index, so both arrays need their full length beforehand.
    _planeIDs = CfgDataUtils::NewArrayIfNullOrLengthNotEqual(std::move(_planeIDs), rows);
    _dataList = CfgDataUtils::NewArrayIfNullOrLengthNotEqual(std::move(_dataList), rows);
    std::size_t row = 0;
    // A failing row ends the load; the rows before it stay, and no empty slot is left behind.
    try {
        // The counter is passed by reference so that the number of finished rows is still known
        // here after a throw. The sort below is then not reached, and the kept rows stay in file
        // order.
        ReadRows(*members, row);
    } catch (...) {
        _dataList.resize(row);
        _planeIDs.resize(row);
        throw;
    }
    // Only the rows are sorted; _planeIDs stays in file order, so the same index in both need not
    // mean the same plane. Rows with equal Ord come in no fixed order.
    std::sort(_dataList.begin(), _dataList.end(), [](const RowPtr& a, const RowPtr& b) { return a->Ord < b->Ord; });
}

// Goes through the members in their stored order. A row met before the header is built without
// one, so it keeps its initial values and its ID is stored as empty text.
void PlaneEtcInfoCfgData::ReadRows(const engine::ValueDict& members, std::size_t& row) {
    std::optional<std::vector<std::string>> header;
    for (const auto& member : members) {
        const std::string value = member.value.ToString();
        if (member.key == kHeaderMember) {
            header.emplace();
            for (std::string_view name : Extensions::SplitKeepingEmpty(value, kHeaderSplit))
                header->emplace_back(name);
            continue;
        }
        auto info = std::make_shared<PlaneEtcInfo>(value, header ? &*header : nullptr);
        _planeIDs[row] = info->ID.value_or(std::string());
        _dataList[row] = info;
        // Counted only once both slots are filled, so a constructor that throws leaves the row out
        // of the count.
        ++row;
        // The first row of the file, not the one with the lowest Ord. The pointer is moved only
        // now because the list has already taken its copy.
        if (!basicPlaneInfo)
            basicPlaneInfo = std::move(info);
    }
}

// A linear scan that returns the first match in list order, or null. A row without an ID equals no
// code, not even an empty one.
PlaneEtcInfoCfgData::RowPtr PlaneEtcInfoCfgData::GetPlaneEtcInfo(const std::string& code) const {
    for (const RowPtr& info : _dataList) {
        if (info && info->ID == code)
            return info;
    }
    return nullptr;
}

PlaneCategory PlaneEtcInfoCfgData::GetPlaneCategory(const std::string& code) const {
    const RowPtr info = GetPlaneEtcInfo(code);
    return info ? info->Category : PlaneCategory::None;
}

// An unknown code also gives Blance, so this answer does not show whether the plane exists;
// GetPlaneEtcInfo does.
PlaneNature PlaneEtcInfoCfgData::GetPlaneNature(const std::string& code) const {
    const RowPtr info = GetPlaneEtcInfo(code);
    return info ? info->Nature : PlaneNature::Blance;
}

// An empty code is a valid request with the neutral answer 1, while a code without a row throws.
std::int32_t PlaneEtcInfoCfgData::GetDevPlaneCharScale(const std::string& code) const {
    if (code.empty())
        return 1;
    const RowPtr info = GetPlaneEtcInfo(code);
    if (!info)
        throw engine::NullReferenceError("GetDevPlaneCharScale: no catalogue row for " + code);
    return info->PlaneCharDevScale;
}

std::string PlaneEtcInfoCfgData::GetBasicPlane() const {
    if (!basicPlaneInfo)
        throw engine::NullReferenceError("GetBasicPlane: the catalogue has no rows");
    return basicPlaneInfo->ID.value_or(std::string());
}

// Classes without an entry get the plane of class C: S2 gives "C01".
std::string PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(PlaneCategory category) {
    const auto it = BasicPlanes().find(category);
    return it != BasicPlanes().end() ? it->second : BasicPlanes().at(PlaneCategory::C);
}

bool PlaneEtcInfoCfgData::IsPushPlane(const std::string& code) const {
    // The temporary shared pointer lives until the call returns, so the raw pointer is valid
    // throughout. An unknown code passes null and gives false.
    return IsPushPlaneByInfo(GetPlaneEtcInfo(code).get());
}

bool PlaneEtcInfoCfgData::IsPushPlaneByInfo(const PlaneEtcInfo* info) {
    return info && info->IsPushPlane();
}

// Finds the open plane that comes just before this one among those with the same unlock type. With
// unlock arguments 5, 10 and 15, the plane at 10 gives the one at 5, and the plane at 5 gives
// itself. A closed plane, or one not limited to `unlock`, is not in the sequence and also gives
// itself.
std::string PlaneEtcInfoCfgData::FindPreSameUnlockTypePlane(const std::string& code) const {
    const RowPtr info = GetPlaneEtcInfo(code);
    if (!info)
        throw engine::NullReferenceError("FindPreSameUnlockTypePlane: no catalogue row for " + code);
    std::vector<RowPtr> sequence;
    for (const RowPtr& row : _dataList) {
        if (row->IsOpen && row->AvailableLimt == PlaneAvailableLimit::unlock && row->UnlockType == info->UnlockType)
            sequence.push_back(row);
    }
    // Sorts a separate list of pointers, so the catalogue keeps its Ord order.
    std::sort(sequence.begin(), sequence.end(),
              [](const RowPtr& a, const RowPtr& b) { return a->UnlockArg < b->UnlockArg; });
    const auto it = std::find_if(sequence.begin(), sequence.end(), [&](const RowPtr& row) { return row->ID == code; });
    if (it == sequence.end() || it == sequence.begin())
        return code;
    return (*std::prev(it))->ID.value_or(std::string());
}

// Shared by the code lists: keeps the list order and gives empty text for a row without an ID.
// Rows are dereferenced unchecked, which relies on Load leaving no empty slot.
template <typename Keep>
std::vector<std::string> PlaneEtcInfoCfgData::Codes(Keep keep) const {
    std::vector<std::string> codes;
    for (const RowPtr& row : _dataList) {
        if (keep(*row))
            codes.push_back(row->ID.value_or(std::string()));
    }
    return codes;
}

std::vector<std::string> PlaneEtcInfoCfgData::GetPlaneList() const {
    return Codes([](const PlaneEtcInfo&) { return true; });
}

std::vector<std::string> PlaneEtcInfoCfgData::GetPlaneList(PlaneCategory category) const {
    return Codes([&](const PlaneEtcInfo& row) { return row.Category == category; });
}

std::vector<std::string> PlaneEtcInfoCfgData::GetOpenPlaneList() const {
    return Codes([](const PlaneEtcInfo& row) { return row.IsOpen; });
}

std::vector<std::string> PlaneEtcInfoCfgData::GetOpenPlaneList(PlaneCategory category) const {
    return Codes([&](const PlaneEtcInfo& row) { return row.IsOpen && row.Category == category; });
}

std::vector<PlaneEtcInfoCfgData::RowPtr> PlaneEtcInfoCfgData::GetPlaneEtcInfoList(PlaneCategory category) const {
    std::vector<RowPtr> rows;
    std::copy_if(_dataList.begin(), _dataList.end(), std::back_inserter(rows),
                 [&](const RowPtr& row) { return row->Category == category; });
    return rows;
}

std::vector<PlaneEtcInfoCfgData::RowPtr> PlaneEtcInfoCfgData::GetPlaneEtcInfoList(PlaneCategory low, PlaneCategory high,
                                                                                  int count) const {
    // Uses the shared generator; the overload below lets the caller supply one.
    return GetPlaneEtcInfoList(low, high, count, engine::Random::Shared());
}

std::vector<PlaneEtcInfoCfgData::RowPtr> PlaneEtcInfoCfgData::GetPlaneEtcInfoList(PlaneCategory low, PlaneCategory high,
                                                                                  int count,
                                                                                  engine::Random& random) const {
    // Also keeps a negative count from becoming a huge size in the casts below.
    if (count <= 0)
        return {};
    std::vector<RowPtr> pool;
    for (PlaneCategory category : kRandomPickCategories) {
        const auto value = static_cast<std::int32_t>(category);
        // The product is positive only when the class lies beyond both bounds on the same side, so
        // bounds are included and may come in either order. For B (1) to S (3), A gives
        // (2-3)*(2-1) = -1 and stays, S gives 0 and stays, C gives (0-3)*(0-1) = 3 and is skipped.
        if ((value - static_cast<std::int32_t>(high)) * (value - static_cast<std::int32_t>(low)) > 0)
            continue;
        const std::vector<RowPtr> rows = GetPlaneEtcInfoList(category);
        pool.insert(pool.end(), rows.begin(), rows.end());
    }
    // Two candidates for a count of five are followed by three copies of the basic plane, so the
    // result can repeat it. The pool now holds at least count entries, which the indexing and the
    // final cut need.
    while (pool.size() < static_cast<std::size_t>(count))
        pool.push_back(basicPlaneInfo);
    const int size = static_cast<int>(pool.size());
    // Entries only trade places, so the draw itself adds no repeats beyond the padding.
    for (int i = 0; i < count; ++i)
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(random.Range(0, size))]);
    pool.resize(static_cast<std::size_t>(count));
    return pool;
}

std::vector<PlaneEtcInfoCfgData::RowPtr> PlaneEtcInfoCfgData::GetPlaneEtcInfoList(const std::vector<std::string>& codes,
                                                                                  const std::vector<float>& weights,
                                                                                  int count) const {
    std::vector<RowPtr> rows;
    // A chosen code without a catalogue row adds a null entry, so callers must check each one.
    for (const std::string& code : RandomUtils::RandomChoose(codes, weights, count, false))
        rows.push_back(GetPlaneEtcInfo(code));
    return rows;
}

// The empty code is refused up front, because a row could carry an empty ID. A plane that exists
// but is closed is not valid either.
bool PlaneEtcInfoCfgData::IsValidPlane(const std::string& code) const {
    if (code.empty())
        return false;
    return std::any_of(_dataList.begin(), _dataList.end(),
                       [&](const RowPtr& row) { return row->IsOpen && row->ID == code; });
}

void PlaneEtcInfoCfgData::DataTest() const {
    for (const RowPtr& row : _dataList)
        engine::Log::Info(row->ToString());
    // With no rows the line ends in empty text instead of reading a null row.
    engine::Log::Info("first plane is " + (basicPlaneInfo ? basicPlaneInfo->ToString() : std::string()));
}

} // namespace Zarn
