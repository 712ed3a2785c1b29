#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include "engine/scene/task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

/// The score chest of the day: which chest the server chose.
struct ScoreChest {
    std::int32_t Id = -1;
    std::map<std::string, std::int32_t> RewardContent;

    std::string ToString() const;
};

/// The task score of the day against the target that opens the score chest ("ScoreChest":
/// {"score", "target", "id", "got"}, "got" the chests opened today; the score left over after an
/// opening counts towards the next one). While it can be collected, every other daily reward waits for it.
/// A text that is no object leaves no chest, so nothing can be collected.
class ScoreChestProfile : public JsonProfile, public IProfile {
public:
    std::int32_t CurrentScore() const { return _currentScore; }
    std::int32_t TargetScore() const { return _targetScore; }
    std::int32_t OpenedToday() const { return _openedToday; }
    const std::optional<ScoreChest>& Chest() const { return _chest; }
    bool CanReceive() const { return _chest.has_value() && _currentScore >= _targetScore; }

    static engine::Task<JsonRPCResult> ReceiveScoreChest();

    static std::shared_ptr<ScoreChestProfile> Shared();

protected:
    void Load(const std::optional<std::string>& content) override;

private:
    std::optional<ScoreChest> _chest = ScoreChest{};
    std::int32_t _currentScore = 0;
    std::int32_t _targetScore = 0;
    std::int32_t _openedToday = 0;
};

} // namespace Zarn
