/*
 * Turns one JSON text into the assorted fields of a player's record and answers questions about
 * them. `Load` fills the fields and the queries read them, so before a first load they answer from
 * defaults, except `IsRegVerNotLess`, which throws. The used-plane list has a meaning only
 * together with the sequence in `_btSeq`. The day check needs a live `TimeManager`, and `Load`
 * needs the misc config table.
 */
#include "game/data/profiles/game_etc_profile.h"

#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <algorithm>

namespace Zarn {
namespace {

/// An integer member: an integer, or any value whose text is one; anything else is absent.
std::int32_t IntMember(const engine::ValueDict& object, std::string_view key, std::int32_t fallback) {
    const engine::Value* value = object.Find(key);
    if (value == nullptr || value->IsNone())
        return fallback;
    // An integer outside the 32-bit range is not narrowed here; it goes on to the text parse below
    // like any other value.
    if (const auto exact = value->TryGet<std::int64_t>(); exact && *exact >= INT32_MIN && *exact <= INT32_MAX)
        return static_cast<std::int32_t>(*exact);
    return engine::NumberParse::TryParseInt32(value->ToString()).value_or(fallback);
}

// Region ids arrive as JSON member names, hence as text. A bad one throws and ends the load,
// unlike a bad integer member, which takes its fallback.
std::int32_t IntKey(const std::string& key) {
    const auto parsed = engine::NumberParse::TryParseInt32(key);
    if (!parsed)
        throw engine::FormatError("territory region id is no integer: " + key);
    return *parsed;
}

bool HasText(const engine::ValueDict& object, std::string_view key) {
    const engine::Value* value = object.Find(key);
    return value != nullptr && value->Is<std::string>() && !value->Get<std::string>().empty();
}

} // namespace

std::vector<std::string>& GameEtcProfile::BtPlanes() {
    return _btPlanes;
}

bool GameEtcProfile::InNewDay() const {
    const TimeManager* clock = TimeManager::Inst();
    if (clock == nullptr)
        throw engine::NullReferenceError("GameEtcProfile.InNewDay: no TimeManager");
    // Both moments are converted to the client's trusted time before the days are compared, so the
    // day changes at the player's midnight.
    return !TimeManager::IsSameDay(clock->TimestampToClientTrustyTime(_lastCountDay), clock->ClientTrustyNowTime());
}

void GameEtcProfile::CheckDailyRefresh() {
    if (InNewDay())
        _rwdTeamMoney = 0;
}

std::int32_t GameEtcProfile::GetReceivedTerritoryRewardSeq(std::int32_t regionId) const {
    const auto found = _receivedTerritoryReward.find(regionId);
    return found != _receivedTerritoryReward.end() ? found->second : 0;
}

bool GameEtcProfile::IsUsePlaneInTerritoryBattle(std::int32_t bidSeq, std::string_view planeCode) const {
    // The sequence is compared first because `_btPlanes` may still hold the planes of an earlier
    // one; for any other sequence the answer is no.
    return bidSeq == _btSeq && std::find(_btPlanes.begin(), _btPlanes.end(), planeCode) != _btPlanes.end();
}

std::vector<std::string>& GameEtcProfile::GetTerritoryUsedPlanes(std::int32_t bidSeq) {
    // Clears the list but leaves `_btSeq` alone, so until `AddUseTerritoryBattlePlane` or a load
    // moves the sequence, each call with the new number clears it again. The result is a reference
    // to the member, not a copy.
    if (bidSeq != _btSeq)
        _btPlanes.clear();
    return _btPlanes;
}

void GameEtcProfile::AddUseTerritoryBattlePlane(std::int32_t bidSeq, const std::string& planeCode) {
    auto& planes = GetTerritoryUsedPlanes(bidSeq);
    if (std::find(planes.begin(), planes.end(), planeCode) == planes.end())
        planes.push_back(planeCode);
    // Set only after the list was fetched: were it set earlier, the sequences would match and the
    // old planes would be kept under the new number.
    _btSeq = bidSeq;
}

bool GameEtcProfile::IsSelledPlane(std::string_view planeCode) const {
    return _sellPlane != nullptr && _sellPlane->Contains(planeCode);
}

std::optional<std::vector<std::string>> GameEtcProfile::GetAllSelledPlane() const {
    if (_sellPlane == nullptr)
        return std::nullopt;
    // A record without planes gives an empty list, which callers can tell from the missing record
    // above.
    return _sellPlane->Keys();
}

std::vector<std::int32_t> GameEtcProfile::ParseVersion(std::string_view version) {
    constexpr std::size_t kMinFields = 2;
    constexpr std::size_t kMaxFields = 4;
    std::vector<std::int32_t> fields;
    for (const std::string& piece : DataUtil::ParseStringList(version, '.')) {
        const auto number = engine::NumberParse::TryParseInt32(piece);
        // The character test refuses signs and blanks that a number parser may accept, so "2.+7"
        // is malformed. "2.7.0" gives {2, 7, 0}, while "2" has too few fields and throws.
        if (!number || *number < 0 || piece.find_first_of(" +-") != std::string::npos)
            throw engine::ArgumentError("version format not correct: " + std::string(version));
        fields.push_back(*number);
    }
    if (fields.size() < kMinFields || fields.size() > kMaxFields)
        throw engine::ArgumentError("version format not correct: " + std::string(version));
    return fields;
}

bool GameEtcProfile::IsRegVerNotLess(std::string_view version) const {
    if (!_regVer)
        throw engine::InvalidOperationError("GameEtcProfile: no registration version before the first load");
    // A missing field ranks below any present one, which is how a shorter vector compares.
    return ParseVersion(*_regVer) >= ParseVersion(version);
}

void GameEtcProfile::Load(const std::optional<std::string>& jsonContent) {
    // These five are reset before parsing, so a text that is no object leaves them empty. The
    // other fields are assigned only further down and keep their earlier values in that case.
    _isUserCreateFromVersion160 = false;
    _isBuyIAPAfterVersion160 = false;
    _receivedTerritoryReward.clear();
    _territoryBattleBox.clear();
    _sellPlane.reset();

    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    const engine::ValueDict& etc = *object;
    _isUserCreateFromVersion160 = IntMember(etc, "F160", 0) == 1;
    _isBuyIAPAfterVersion160 = IntMember(etc, "BuyIAP", 0) == 1;
    const engine::Value* regVer = etc.Find("RegVer");
    // An absent or none member gives the default version, so `_regVer` is set after any load that
    // reached an object.
    _regVer = regVer != nullptr && !regVer->IsNone() ? regVer->ToString() : std::string(kDefaultRegVer);
    _btSeq = IntMember(etc, "btSeq", 0);
    const engine::Value* btPlanes = etc.Find("btPlanes");
    _btPlanes = DataUtil::ParseStringList(btPlanes != nullptr ? btPlanes->ToString() : std::string(), ',');
    const engine::Value* lg = etc.Find("lg");
    _lastCountDay = lg != nullptr ? lg->TryToDouble().value_or(0.0) : 0.0;
    _rwdTeamMoney = IntMember(etc, "#RTM", 0);
    const auto bind = DataUtil::TryGetDictionary(&etc, "bindAccount");
    // China builds bind accounts to a phone number, the others to a mail address.
    _hasBindAccount = bind != nullptr && HasText(*bind, GameConfigExtensions::IsChinaVersion() ? "phone" : "mail");
    // The fallback is an argument and is evaluated even when "EquipRep" is present, so the misc
    // table must be available at every such load.
    _equipRep = IntMember(etc, "EquipRep", CfgDataCollection::GetMiscCfgData()->EquipRepInitVolume());

    if (const auto rewards = DataUtil::TryGetDictionary(&etc, "rtr")) {
        for (const auto& [key, value] : *rewards)
            _receivedTerritoryReward[IntKey(key)] = value.ToInt32();
    }
    if (const auto boxes = DataUtil::TryGetDictionary(&etc, "tbb")) {
        for (const auto& [key, value] : *boxes) {
            std::vector<std::int32_t> ids;
            // A region's boxes come as a list or as a single id, and both are stored as a list:
            // {"3": [11, 12], "4": 7} becomes 3 -> {11, 12} and 4 -> {7}.
            if (const auto list = value.AsList()) {
                for (const engine::Value& id : *list)
                    ids.push_back(id.ToInt32());
            } else {
                ids.push_back(value.ToInt32());
            }
            _territoryBattleBox[IntKey(key)] = std::move(ids);
        }
    }
    // Assigned last, so if a bad region id or number throws above, the sold planes stay unset from
    // the reset at the top and `IsSelledPlane` answers false.
    _sellPlane = DataUtil::TryGetDictionary(&etc, "sellPlane");
}

} // namespace Zarn
