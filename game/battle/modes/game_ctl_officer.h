#pragma once

#include "game/battle/pvp/base_online_missile_controller.h"
#include "game/tutorial/story/dialog_text.h"

#include <cstdint>
#include <vector>

namespace Zarn {

class OfficerMissionCfgData;
class UnitManager;
struct DialogText;

/// The client's side of an officer mission, an online battle against waves that end with the
/// officer himself. The room's plugin on the server runs the waves and decides the end; this
/// controller only tells them: the wave counter, the announcements of each wave and of the boss,
/// the boss's words when he arrives, and, once the player's own plane is down, the saved room is
/// forgotten so that the game offers no rejoin. The two officers differ only in their table.
class GameCtl_OfficerMission : public BaseOnlineMissileController {
public:
    void MissionStart() override;
    void UpdateBattlefieldInfo(const engine::ByteDict& info) override;

    std::int32_t CurrentWave() const { return currentWave; }
    std::int32_t MaxWaveCount() const { return maxWave; }

protected:
    /// What sets one officer apart.
    struct Officer {
        const char* bossNameKey;
        FigureTextureEnum figure;
    };
    virtual Officer Describe() const = 0;
    virtual std::shared_ptr<OfficerMissionCfgData> Levels() const = 0;
    virtual std::vector<DialogText> Drama(std::int32_t missionId) const = 0;

    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    std::int32_t currentWave = 0;
    std::int32_t maxWave = 0;

    void UIMsgAtStart();
    void OnAIUnitInit(UnitManager* unit);
    void UnitDie(std::uint8_t hashCode, std::uint8_t lifeCount);
    void ShowStoryDialog();
};

/// Col Sato (61).
class GameCtl_ColSato : public GameCtl_OfficerMission {
protected:
    Officer Describe() const override;
    std::shared_ptr<OfficerMissionCfgData> Levels() const override;
    std::vector<DialogText> Drama(std::int32_t missionId) const override;
};

/// Lt Gen Victor (62).
class GameCtl_LtGenVictor : public GameCtl_OfficerMission {
protected:
    Officer Describe() const override;
    std::shared_ptr<OfficerMissionCfgData> Levels() const override;
    std::vector<DialogText> Drama(std::int32_t missionId) const override;
};

} // namespace Zarn
