#pragma once

#include "game/battle/modes/map_mode_basic_ctl.h"

#include <cstdint>

namespace Zarn {

struct Map_DuelData;

/// Campaign duel (302): one against one with a named enemy pilot. Both sides have the same lives;
/// each plane shot down is a point for the other side and comes back after `ReviveTime` while it
/// has lives left. Losing the last life loses; at the time limit only the higher score wins. The
/// AI's target search reads the scores.
class MapCtl_Duel : public MapModeBasicCtl {
public:
    static constexpr float ReviveTime = 3.0f;

    static std::int32_t GetPlayerScore() { return inst != nullptr ? inst->playerScore : 0; }
    static std::int32_t GetAiScore() { return inst != nullptr ? inst->aiScore : 0; }

    void MissionStart() override;
    void InitLevelData() override;
    void Timeout() override;
    void CreateDuelPlayer();
    void CreateNPC();
    void RefreshFightStatus();

protected:
    void OnFirstFrame() override;
    void OnObjectDestroyed() override;
    void OnAIDestroy() override;
    void OnPlayerDestroy() override;

private:
    static inline MapCtl_Duel* inst = nullptr;
    const Map_DuelData* duelData = nullptr;
    std::int32_t revivalLimit = 0;
    std::int32_t playerRevival = 0;
    std::int32_t aiRevival = 0;
    std::int32_t playerScore = 0;
    std::int32_t aiScore = 0;
};

} // namespace Zarn
