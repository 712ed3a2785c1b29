/*
 * Builds one catalogue row from a '|'-joined line and decides whether its plane is pushed in the
 * store. The constructor matches fields to header names and converts them one by one; enumeration
 * columns are strict and throw, while numbers and dates are given a fallback. The push checks then
 * read only the finished fields, plus a clock for time-limited planes.
 */
#include "game/planes/catalogue/plane_etc_info.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/core/extensions/split_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn {

namespace {

constexpr char kColumnSplit = '|';
constexpr char kCostSplit = ':';

// Absent and unknown texts throw separate messages, both naming the column. No default is used,
// since a wrong class or unlock rule would pass unnoticed.
template <typename E>
E ReadEnum(const std::optional<std::string>& text, std::optional<E> (*parse)(std::string_view), const char* column) {
    if (!text)
        throw engine::ArgumentError(std::string("planeEtcInfo: no value in column ") + column);
    if (const auto value = parse(*text))
        return *value;
    throw engine::ArgumentError(std::string("planeEtcInfo: '") + *text + "' is no value of column " + column);
}

// Ticks are counted from the Unix epoch and cut to whole seconds: 90.5 seconds after it gives 90.
// The 32-bit result covers dates up to January 2038.
std::int32_t SecondsSinceEpoch(engine::DateTime date) {
    const std::int64_t ticks = date.Ticks() - engine::DateTime::kUnixEpochTicks;
    return static_cast<std::int32_t>(ticks / engine::TimeSpan::kTicksPerSecond);
}

} // namespace

PlaneEtcInfo::PlaneEtcInfo(const std::string& rowText, const std::vector<std::string>* header) {
    if (!header) {
        engine::Log::Error("解析表头失败");
        return;
    }
    // Empty pieces are kept so that fields stay level with the header: "A01||2" gives three
    // fields, with "2" still third.
    std::vector<std::string> fields;
    for (std::string_view piece : Extensions::SplitKeepingEmpty(rowText, std::string_view(&kColumnSplit, 1)))
        fields.emplace_back(piece);
    const auto column = [&](std::string_view name) { return CfgDataUtils::GetParam(fields, *header, name); };
    const auto integer = [&](std::string_view name) { return CfgDataUtils::TryParseInt(column(name), 0); };
    const auto real = [&](std::string_view name) { return CfgDataUtils::TryParseFloat(column(name), 0.0f); };

    ID = column("code");
    // Only 1 opens the plane; any other number, or the fallback 0, leaves it closed.
    IsOpen = integer("open") == 1;
    Category = ReadEnum<PlaneCategory>(column("cat"), &ParsePlaneCategory, "cat");
    Nature = ReadEnum<PlaneNature>(column("nat"), &ParsePlaneNature, "nat");
    Ord = integer("ord");
    PushOrd = integer("pushOrd");
    AvailableLimt = ReadEnum<PlaneAvailableLimit>(column("avl"), &ParsePlaneAvailableLimit, "avl");
    UnlockType = ReadEnum<PlaneUnlockType>(column("ulkt"), &ParsePlaneUnlockType, "ulkt");
    UnlockArg = integer("ulka");
    Scale = real("scale");
    TechPriceScale = real("tps");
    EquipPriceScale = real("eps");
    GiveBlueprint = integer("iBp");
    BpDropProb = real("bp");
    Cost = CfgDataUtils::ParseResCost(column("cost"), kCostSplit);
    AdvCost = CfgDataUtils::ParseResCost(column("advCost"), kCostSplit);
    ReCost = CfgDataUtils::ParseResCost(column("reCost"), kCostSplit);
    // The fallback date is the epoch, which becomes 0, so a `time` plane that falls back to it
    // counts as past its date at any positive clock time.
    UnlockDateTime = SecondsSinceEpoch(CfgDataUtils::TryParseDateTime(column("date"), engine::DateTime::UnixEpoch()));
    SellGold = integer("sellGold");
    SecBuyCost = CfgDataUtils::ParseResCost(column("secBuyCost"), kCostSplit);
    PlaneCharDevScale = integer("devCharScale");
    ScoreFix = real("scoreFix");
}

bool PlaneEtcInfo::IsPushPlane() const {
    switch (AvailableLimt) {
    case PlaneAvailableLimit::push:
        return true;
    case PlaneAvailableLimit::gift:
        return PushOrd != 0;
    case PlaneAvailableLimit::time:
        return IsAfterUnlockDate();
    case PlaneAvailableLimit::unlock:
        return false;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// Only `time` planes depend on the given moment; the other limits go through IsPushPlane without
// touching the clock.
bool PlaneEtcInfo::IsPushPlaneAt(double playerZoneNowUnix) const {
    if (AvailableLimt == PlaneAvailableLimit::time)
        return IsAfterUnlockDateAt(playerZoneNowUnix);
    return IsPushPlane();
}

bool PlaneEtcInfo::IsAfterUnlockDate() const {
    const TimeManager* clock = TimeManager::Inst();
    if (!clock)
        throw engine::NullReferenceError("IsAfterUnlockDate: no TimeManager");
    return IsAfterUnlockDateAt(clock->ClientTrustyNowTimeUnix());
}

// With an unlock time of 1000, a clock at 1000.0 is not yet past it and 1000.5 is.
bool PlaneEtcInfo::IsAfterUnlockDateAt(double playerZoneNowUnix) const {
    return playerZoneNowUnix > static_cast<double>(UnlockDateTime);
}

std::string PlaneEtcInfo::ToString() const {
    return CfgDataUtils::ToSimpleString(*this);
}

} // namespace Zarn
