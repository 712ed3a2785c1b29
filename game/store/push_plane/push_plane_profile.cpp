/*
 * Tracks the plane pushed to the player and asks the server for the next one. Load takes in the
 * recorded state; UpdatePushPlaneStatus derives the visible flag from it and starts the daily
 * refresh when one is due. Daily and manual refreshes meet in FreshPushPlane, which recomputes the
 * candidates, picks a code and sends it. _isFreshing lets one request run at a time. The reply
 * callback writes no plane data: the pushed code, its time and the lists are filled by Load.
 */
#include "game/store/push_plane/push_plane_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_lookup.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Zarn {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Without a clock this reads 0, so callers get a number instead of a null access.
double ServerNow() {
    const TimeManager* clock = TimeManager::Inst();
    return clock ? clock->ServerTimestamp() : 0.0;
}

// The player-zone day of a server time.
std::int64_t ZoneDay(double unixSeconds) {
    // floor rather than a plain cast, so that times before the epoch fall into day -1 instead of
    // sharing day 0. With a Zoom of 28800 and 86400 seconds a day, 57599 gives day 0 and 57600
    // gives day 1.
    return static_cast<std::int64_t>(std::floor((unixSeconds + TimeManager::Zoom()) / TimeManager::SecondsPerDay));
}

// The valid plane codes of a list member; a missing or mistyped member is reported and reads as none.
std::vector<std::string> ReadCodes(const engine::ValueDict& data, const std::string& key,
                                   const PlaneEtcInfoCfgData& catalogue) {
    std::vector<std::string> codes;
    const engine::Value* value = data.Find(key);
    if (value == nullptr) {
        engine::Log::Warning("解析错误,键不存在:" + key);
        return codes;
    }
    const auto list = value->AsList();
    if (!list) {
        engine::Log::Warning("解析错误,类型不匹配:" + key + "  => " + value->ToString());
        return codes;
    }
    for (const engine::Value& entry : *list) {
        const std::string code = entry.ToString();
        // Codes the catalogue does not accept are dropped without a warning, so the result can be
        // shorter than the list.
        if (catalogue.IsValidPlane(code))
            codes.push_back(code);
    }
    return codes;
}

// The rotation of the daily refresh starts at the class after the current one.
std::array<std::size_t, 4> RotationAfter(const std::string& category) {
    const auto& names = PushPlaneProfile::kCategories;
    std::size_t start = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (category == names[i])
            start = i + 1;
    }
    std::array<std::size_t, 4> order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = (start + i) % names.size();
    return order;
}

} // namespace

bool PushPlaneProfile::IsPushPlaneBuyed(const std::string& planeCode) const {
    return Contains(_alreadyBuyPlanes, planeCode);
}

double PushPlaneProfile::GetPushPlaneLeftTime() const {
    // A push begun at 1000 and read at 80000 has 1000 + 86400 - 80000 = 7400 seconds left.
    const double left = _pushPlaneTime + kPushDuration - ServerNow();
    return left > 0 ? left : 0;
}

bool PushPlaneProfile::IsPushSameDay() const {
    // This is independent of the time left: a push begun at 23:00 still has 22 hours at 01:00, yet
    // it is already another day and the daily refresh is due.
    return ZoneDay(_pushPlaneTime) == ZoneDay(ServerNow());
}

void PushPlaneProfile::UpdatePushPlaneStatus() {
    // Set before the refresh starts, so the flag describes the plane held on entry; a code changed
    // by the refresh shows up at the next call.
    _hasPushPlane = !_pushPlaneCode.empty() && GetPushPlaneLeftTime() > 0;
    TryFreshPushPlane();
}

void PushPlaneProfile::TryFreshPushPlane() {
    if (IsPushSameDay() || _allPushPlanePurchased || _isFreshing || ServerNow() < _retryAfter)
        return;
    FreshPushPlane(false, {});
}

bool PushPlaneProfile::ManualFresh(std::function<void()> onSuccess) {
    return FreshPushPlane(true, std::move(onSuccess));
}

void PushPlaneProfile::RecomputeCandidates() {
    // The outputs are matched by position and must stay in the order of kCategories, because the
    // index is the only link between a list and its class.
    CfgDataCollection::GetPlaneEtcInfoCfgData()->GetCurrentUnlockedPushPlane(&_canPush[0], &_canPush[1], &_canPush[2],
                                                                             &_canPush[3]);
}

void PushPlaneProfile::GetPushPlaneState() {
    RecomputeCandidates();
    std::size_t pushed = 0;
    std::size_t can = 0;
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        pushed += _pushedDontBuyed[i].size();
        can += _canPush[i].size();
    }
    _isOnlyPushPlane = pushed == 1 && can == 1;
    // Signed arithmetic keeps a negative _pushBuyPlaneCnt from wrapping around. With 2 candidates
    // and a count of 1, the limit is reached at 3 pushed planes.
    _isFullPushPlane = static_cast<std::int64_t>(pushed) >= static_cast<std::int64_t>(can) + _pushBuyPlaneCnt;
}

std::vector<std::string> PushPlaneProfile::GetPushedDontBuyedPlanes() const {
    std::vector<std::string> all;
    for (const auto& list : _pushedDontBuyed)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::vector<std::string> PushPlaneProfile::GetCanPushPlanes() const {
    std::vector<std::string> all;
    for (const auto& list : _canPush)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::string PushPlaneProfile::CalcCurCategoryPushPlane(bool& clear, std::string& category) const {
    clear = false;
    std::string current;
    if (!_pushPlaneCode.empty()) {
        const auto row = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(_pushPlaneCode);
        if (row)
            current = std::string(PlaneCategoryName(row->Category));
    }
    // The current class comes last in the rotation, so it is picked again only when the other
    // classes have no candidate.
    for (const std::size_t i : RotationAfter(current)) {
        const auto& candidates = _canPush[i];
        if (candidates.empty())
            continue;
        category = kCategories[i];
        const auto& recorded = _systemPushedDontBuyed[i];
        for (const std::string& code : candidates) {
            if (!Contains(recorded, code))
                return code;
        }
        // Every candidate of this class is already recorded, so its round starts over with the
        // first one and the server is told through clear.
        clear = true;
        return candidates.front();
    }
    return {};
}

std::string PushPlaneProfile::GetManualPushPlaneCode(std::string& category) const {
    std::vector<std::pair<std::string, std::size_t>> left;
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        for (const std::string& code : _canPush[i]) {
            if (!Contains(_pushedDontBuyed[i], code))
                left.emplace_back(code, i);
        }
    }
    // The range below ends at size() - 1, which would wrap around for an empty list.
    if (left.empty())
        return {};
    static std::mt19937 random{std::random_device{}()};
    const auto& [code, index] = left[std::uniform_int_distribution<std::size_t>(0, left.size() - 1)(random)];
    category = kCategories[index];
    return code;
}

bool PushPlaneProfile::FreshPushPlane(bool isManual, std::function<void()> onSuccess) {
    _isFreshPushPlaneOnce = true;
    // Both pickers read _canPush, so it must be brought up to date before either runs.
    RecomputeCandidates();
    // The daily rotation moves on from the plane the server named as next.
    if (!_pushPlaneCode.empty() && !isManual && !_nextPushPlaneCode.empty())
        _pushPlaneCode = _nextPushPlaneCode;
    bool clear = false;
    std::string category;
    const std::string plane = isManual ? GetManualPushPlaneCode(category) : CalcCurCategoryPushPlane(clear, category);
    if (plane.empty()) {
        // Nothing is sent, and the flag holds back TryFreshPushPlane until a later refresh finds a
        // plane.
        _allPushPlanePurchased = true;
        return false;
    }
    _allPushPlanePurchased = false;
    FreshPushPlaneToServer(plane, category, clear, isManual, std::move(onSuccess));
    return true;
}

void PushPlaneProfile::FreshPushPlaneToServer(const std::string& planeCode, const std::string& category, bool clear,
                                              bool isManual, std::function<void()> onSuccess) {
    if (_isFreshing)
        return;
    // Set before the request goes out, so that a reply handled at once cannot be overwritten by a
    // late true.
    _isFreshing = true;
    const char* method = isManual ? "PlaneLogic:ManualFreshPushPlane" : "PlaneLogic:FreshPushPlane";
    // A weak reference lets the profile be destroyed while the request runs; the callback then
    // does nothing. It works only when the profile is owned by a shared_ptr.
    std::weak_ptr<PushPlaneProfile> self = weak_from_this();
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest(
            method, {engine::Value(planeCode), engine::Value(category), engine::Value(std::string(clear ? "1" : "0"))}),
        [self, isManual, onSuccess = std::move(onSuccess)](const JsonRPCResult& reply) {
            const auto profile = self.lock();
            if (!profile)
                return;
            profile->_isFreshing = false;
            if (!reply.Success()) {
                // Only the daily refresh is delayed: after a failure at 5000 it waits until 5600,
                // while a manual one may be tried again at once.
                if (!isManual)
                    profile->_retryAfter = ServerNow() + kRetryDelay;
                return;
            }
            if (onSuccess)
                onSuccess();
        });
}

void PushPlaneProfile::Load(const std::optional<std::string>& jsonContent) {
    const auto data = ParseOrNone(jsonContent).AsDict();
    if (!data)
        return;
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const engine::Value* code = data->Find("code");
    _pushPlaneCode = code != nullptr ? code->ToString() : std::string();
    const engine::Value* next = data->Find("nextPlaneCode");
    // Falls back to the raw code, before the validity check below may clear it. FreshPushPlane
    // uses the next code only while _pushPlaneCode is not empty.
    _nextPushPlaneCode = next != nullptr && !next->ToString().empty() ? next->ToString() : _pushPlaneCode;
    if (!catalogue->IsValidPlane(_pushPlaneCode))
        _pushPlaneCode.clear();
    const engine::Value* time = data->Find("time");
    _pushPlaneTime = time != nullptr ? time->TryToDouble().value_or(0) : 0;
    const engine::Value* bought = data->Find("pushBuyPlaneCnt");
    _pushBuyPlaneCnt = bought != nullptr ? bought->TryToInt32().value_or(0) : 0;
    for (std::size_t i = 0; i < kCategories.size(); ++i)
        _pushedDontBuyed[i] = ReadCodes(*data, kCategories[i], *catalogue);
    for (std::size_t i = 0; i < kCategories.size(); ++i)
        _systemPushedDontBuyed[i] = ReadCodes(*data, std::string("S") + kCategories[i], *catalogue);
    // Unlike the class lists, which a missing member empties, the bought planes keep their earlier
    // value when the member is absent.
    if (data->Find("alreadyBuyPlanes") != nullptr)
        _alreadyBuyPlanes = ReadCodes(*data, "alreadyBuyPlanes", *catalogue);
}

} // namespace Zarn
