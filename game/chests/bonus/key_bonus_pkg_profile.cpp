/*
 * Keeps the star count and the collected stages sent by the server next to the stage table of the
 * config, and works out each stage's state from the two. Load stores the record and ReadStages
 * fills the table once; methods that use the stages or the duration call ReadStages first, so they
 * work before a record has come. RecieveBonus and RefreshRecord only send requests; the mask and
 * stars change when Load runs again.
 */
#include "game/chests/bonus/key_bonus_pkg_profile.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"

#include <string>

namespace Zarn {
namespace {

// Gives at least one part: "a/" yields "a" and an empty one. The parts point into the text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

double Now() {
    const TimeManager* clock = TimeManager::Exist() ? TimeManager::Inst() : nullptr;
    return clock != nullptr ? clock->ServerTime() : 0.0;
}

} // namespace

// "10:5/20:8" becomes {10, 5} and {20, 8}. One bad number throws and drops the whole table. Empty
// text is caught first because Split would hand over an empty piece.
std::vector<std::vector<std::int32_t>> KeyBonusPkgProfile::ParseStages(std::string_view text) {
    std::vector<std::vector<std::int32_t>> stages;
    if (text.empty())
        return stages;
    for (const std::string_view part : Split(text, '/')) {
        std::vector<std::int32_t> stage;
        for (const std::string_view piece : Split(part, ':')) {
            const auto number = engine::NumberParse::TryParseInt32(piece);
            if (!number)
                throw engine::FormatError("KeyBonusPkgTargetAndRwd: \"" + std::string(piece) + "\" is not an integer");
            stage.push_back(*number);
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

void KeyBonusPkgProfile::Load(const std::optional<std::string>& jsonContent) {
    try {
        const auto root = ParseOrNone(jsonContent).AsDict();
        if (root == nullptr)
            return;
        const auto number = [&root](const char* key) {
            const engine::Value* value = root->Find(key);
            return value != nullptr && value->IsNumber() ? value->ToDouble() : 0.0;
        };
        _startTime = number("start");
        _current = static_cast<std::int32_t>(number("cur"));
        _rcvMask = static_cast<std::int32_t>(number("rcv"));
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "KeyBonusPkg");
    }
    ReadStages();
}

void KeyBonusPkgProfile::ReadStages() const {
    if (_stagesRead)
        return;
    // Set before the read, so a failing table is logged once and not tried again; the stages then
    // stay empty. The duration is taken first and survives a bad stage text.
    _stagesRead = true;
    try {
        const auto misc = CfgDataCollection::GetMiscCfgData();
        duration = misc->KeyBonusPkgDuration();
        bonusTargetAndRwd = ParseStages(misc->KeyBonusPkgTargetAndRwd());
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "KeyBonusPkgTargetAndRwd");
    }
}

std::int32_t KeyBonusPkgProfile::GetBonusState(std::int32_t curStage) const {
    ReadStages();
    if (curStage < 0 || curStage >= static_cast<std::int32_t>(bonusTargetAndRwd.size()))
        return NotReached;
    // The mask is tested before the stars, so a collected stage stays Collected whatever the star
    // count. Stage 0 uses bit 1: with a mask of 2, 12 stars and the targets 10 and 20, stage 0 is
    // Collected and stage 1 is NotReached.
    if ((_rcvMask & (1 << (curStage + 1))) != 0)
        return Collected;
    const auto& stage = bonusTargetAndRwd[static_cast<std::size_t>(curStage)];
    return !stage.empty() && _current >= stage[0] ? Collectable : NotReached;
}

bool KeyBonusPkgProfile::HasRewardCanReceive() const {
    ReadStages();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(bonusTargetAndRwd.size()); ++i) {
        if (GetBonusState(i) == Collectable)
            return true;
    }
    return false;
}

// With an empty stage table the loop finds nothing uncollected and the answer is true.
bool KeyBonusPkgProfile::IsRecievedAllRwd() const {
    ReadStages();
    for (std::size_t i = 0; i < bonusTargetAndRwd.size(); ++i) {
        if ((_rcvMask & (1 << (i + 1))) == 0)
            return false;
    }
    return true;
}

double KeyBonusPkgProfile::ResetInTime() const {
    ReadStages();
    return _startTime - Now() + duration;
}

// The cache takes the new count even when the answer is false, so one change is reported once:
// going from 3 to 5 gives true, and a repeat call gives false.
bool KeyBonusPkgProfile::RefreshCacheStar() {
    const std::int32_t old = _cacheStarNum;
    _cacheStarNum = _current;
    return old != _current && _current != 0;
}

engine::Task<JsonRPCResult> KeyBonusPkgProfile::RecieveBonus(std::int32_t curStage) {
    return Client::BlockedRequest("TaskLogic:ReceiveKeyBonus", {engine::Value(curStage)});
}

void KeyBonusPkgProfile::RefreshRecord() {
    Client::BlockedRequest("TaskLogic:RefreshKeyBonusWhenNoTime");
}

} // namespace Zarn
