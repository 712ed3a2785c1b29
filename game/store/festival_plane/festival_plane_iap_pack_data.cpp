/*
 * Reads the festival plane packs and answers two questions about them: which pack is on show at a
 * given time, and whether a plane may be among the pushed planes. Load fills the row list and the
 * map of end dates in one pass; the first question uses the rows, the second only the map. Each
 * question has a form that takes the time and one that asks PlayerZoneNow for it.
 */
#include "game/store/festival_plane/festival_plane_iap_pack_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn {
namespace {

// A plane comes back among the pushed planes after this many whole days past its pack's end.
constexpr int kHeldBackDays = 2;

engine::DateTime PlayerZoneNow() {
    const TimeManager* clock = TimeManager::Inst();
    if (!clock)
        throw engine::NullReferenceError("festivalPlaneIapPack: no TimeManager");
    return clock->ClientTrustyNowTime();
}

} // namespace

std::string FestivalPlaneIapPackItem::ToString() const {
    return "productId=" + std::to_string(productId) + ", plane=" + plane + ", bp=" + std::to_string(bp) +
           ", extra=" + extra + ", scale=" + std::to_string(scale) + ", startTime=" + startTime.ToString() +
           ", endTime=" + endTime.ToString();
}

std::shared_ptr<const FestivalPlaneIapPackItem>
FestivalPlaneIapPackData::GetActiveFestivalPlaneIapPackItem(engine::DateTime at) const {
    const auto etc = ProfileMgr::GameEtcProfile();
    for (const auto& row : dataList) {
        // Both bounds are strict, so a row is not yet on show at its exact start. A row whose
        // plane was sold is passed over, and a later running row can take its place.
        if (row->startTime < at && row->endTime > at && !etc->IsSelledPlane(row->plane))
            return row;
    }
    return nullptr;
}

std::shared_ptr<const FestivalPlaneIapPackItem> FestivalPlaneIapPackData::GetCurrentPushPack() const {
    return GetActiveFestivalPlaneIapPackItem(PlayerZoneNow());
}

bool FestivalPlaneIapPackData::IsAddPushPlaneList(const std::string& planeCode) const {
    // Planes without a pack are answered before the clock is asked, so they get their answer even
    // when PlayerZoneNow would throw.
    if (endDic.find(planeCode) == endDic.end())
        return true;
    return IsAddPushPlaneListAt(planeCode, PlayerZoneNow());
}

bool FestivalPlaneIapPackData::IsAddPushPlaneListAt(const std::string& planeCode, engine::DateTime at) const {
    const auto end = endDic.find(planeCode);
    if (end == endDic.end())
        return true;
    const engine::TimeSpan since = at - end->second;
    // Before the end the difference is negative, so the plane is held back then, even ahead of the
    // pack's start. With an end at midnight on the 1st, the 3rd at 23:59 is two whole days and
    // still false; midnight on the 4th is three and true.
    return since.Ticks() > 0 && since.Days() > kHeldBackDays;
}

void FestivalPlaneIapPackData::Load(const std::optional<std::string>& text) {
    dataList.clear();
    // The end dates follow the rows of this text only, so a changed table never keeps an old end.
    endDic.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto rows = parsed ? parsed->AsList() : nullptr;
    if (rows == nullptr)
        return;
    for (std::size_t i = 0; i < rows->Count(); ++i) {
        const auto fields = (*rows)[i].AsDict();
        if (!fields) {
            engine::Log::Error("festivalPlaneIapPack: row " + std::to_string(i) + " is not an object; skipped");
            continue;
        }
        auto row = std::make_shared<FestivalPlaneIapPackItem>();
        row->productId = DataUtil::TryGetInt(*fields, "productId");
        row->plane = DataUtil::TryGetString(*fields, "plane");
        row->bp = DataUtil::TryGetInt(*fields, "bp");
        row->extra = DataUtil::TryGetString(*fields, "extra");
        row->scale = DataUtil::TryGetFloat(*fields, "scale");
        // An unreadable date falls back to 1970, so with a sustain of 72 hours the pack ended on 4
        // January 1970 and is neither on show nor holding its plane back.
        row->startTime =
            CfgDataUtils::TryParseDateTime(DataUtil::TryGetString(*fields, "date"), engine::DateTime::UnixEpoch());
        row->endTime = row->startTime.AddHours(DataUtil::TryGetDouble(*fields, "sustain"));
        // try_emplace keeps an existing end, so later rows of the same plane do not move it. It
        // must run before the push below, which moves the row pointer away.
        endDic.try_emplace(row->plane, row->endTime);
        dataList.push_back(std::move(row));
    }
}

} // namespace Zarn
