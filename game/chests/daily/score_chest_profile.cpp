/*
 * Keeps the day's task score, its target and the chest it opens, and rebuilds them from JSON text
 * when Load runs. A text that is no object removes the chest, and that alone makes CanReceive
 * false. Collecting goes through ReceiveScoreChest, which sends the request and leaves the stored
 * fields as they are.
 */
#include "game/chests/daily/score_chest_profile.h"

#include "engine/base/ordered_dict.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/client.h"

#include <algorithm>

#include <fmt/format.h>

namespace Zarn {
namespace {

std::int32_t IntOr(const engine::ValueDict& dict, const char* key, std::int32_t fallback) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(fallback) : fallback;
}

} // namespace

std::string ScoreChest::ToString() const {
    std::string content;
    for (const auto& [code, amount] : RewardContent)
        content += (content.empty() ? "" : ",") + code + ":" + std::to_string(amount);
    return fmt::format("[ScoreChest: id={0}, rewardContent={1}]", Id, content);
}

engine::Task<JsonRPCResult> ScoreChestProfile::ReceiveScoreChest() {
    return Client::BlockedRequest("TaskLogic:ReceiveScoreChest");
}

void ScoreChestProfile::Load(const std::optional<std::string>& content) {
    const auto root = ParseOrNone(content).AsDict();
    if (root == nullptr) {
        _chest.reset();
        _currentScore = -1;
        _targetScore = 0;
        _openedToday = 0;
        return;
    }
    // An existing chest is kept and only its Id is replaced, so RewardContent outlives a reload.
    if (!_chest)
        _chest = ScoreChest{};
    _currentScore = IntOr(*root, "score", 0);
    _targetScore = IntOr(*root, "target", 0);
    // A negative count becomes 0.
    _openedToday = std::max(IntOr(*root, "got", 0), 0);
    _chest->Id = IntOr(*root, "id", -1);
}

std::shared_ptr<ScoreChestProfile> ScoreChestProfile::Shared() {
    return ProfileMgr::Get<ScoreChestProfile>();
}

} // namespace Zarn
