#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <string>

namespace Zarn {

class HUDPage;

/// Where the mode controllers send what the player should read: the fight status and clock go to
/// the HUD page, announcements to the centre labels after their delay. A new info message replaces
/// one still waiting, and so does a new wave-complete message; mode titles never cancel. It also
/// gives the controllers the message timings that space their waves.
class BattlefieldMsgNotifier : public ComponentSingletonAC<BattlefieldMsgNotifier> {
public:
    static constexpr float kFirstClockDelay = 0.1f;
    static constexpr float kClockInterval = 1.0f;

    /// Set by the battle scene right after it shows the HUD; until then status and time do nothing.
    engine::Ref<Zarn::HUDPage> HUDPage;

    static float FirstWaveWaitTime();
    static float WaveFixedWaitTime();
    static float WaveStartDelayTime();
    static float InfoTotalTime();
    static float XpTotalTime();

    void RepeatUpdateDisplayTime();
    void UpdateShowTime();
    void UpdateTime(float time);
    void InitFightStatus(const std::string& icon, const std::string& text);
    void InitFightStatus(const std::string& icon1, const std::string& text1, const std::string& icon2,
                         const std::string& text2);
    void InitFightStatus(int index, const std::string& icon, const std::string& text);
    void InitRoundStatus(const std::string& icon, int roundIndex, const std::string& roundScore,
                         const std::string& totalScore);
    void UpdateRoundStatus(int roundIndex, const std::string& roundScore, const std::string& totalScore);
    void UpdateFightStatus(const std::string& text);
    void UpdateFightStatus(const std::string& text1, const std::string& text2);
    void UpdateFightStatus(int index, const std::string& text);

    void ShowGameInfo(const std::string& text, float delay);
    void ShowWaveInfo(int wave, float delay);
    void ShowWaveCompeleteInfo(int wave, float delay);
    void ShowGameInfoUseGameModeRes(const std::string& title, const std::string& description, float delay);
    void DelayShowGameMode(const std::string& title, const std::string& description);
    void DisplayRewardGold(std::int32_t amount);

protected:
    void Construct() override {}
    void Release() override {}

private:
    int _modeMessages = 0;
};

} // namespace Zarn
