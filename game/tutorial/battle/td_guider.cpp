/*
 * Turns completed lesson states into analytics step labels and sends them under the first battle's
 * stage. A state is first mapped to its label; one without a label is passed over silently, so
 * callers can hand in whatever state has just ended.
 */
#include "game/tutorial/battle/td_guider.h"

#include "engine/base/log.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/tutorial/tutorial_stage.h"

#include <exception>
#include <utility>

namespace Zarn {

namespace {

using State = FightTutorialState;

constexpr std::pair<State, const char*> kLabels[] = {
    {State::a00_Init, "01.欢迎新飞行员等提示信息"},
    {State::d02_FlyToLeft, "03.左滑手柄向左飞"},
    {State::d03_FlyToRight, "04.右滑手柄向右飞"},
    {State::d04_FlyUpOrDown, "05.上滑手柄向上飞"},
    {State::c02_Calibrate, "08.完成校准"},
    {State::c04_LeftTilt, "09.左倾设备向左飞"},
    {State::c05_RightTilt, "10.右倾设备向右飞"},
    {State::e02_LeftRoll, "11.向左横滚机动"},
    {State::e03_RightRoll, "12.向右横滚机动"},
    {State::e05_FlipFlop, "13.向下后滚翻"},
    {State::e07_FireMissile, "14.发射导弹"},
    {State::e08_FireCannon, "15.发射机炮"},
    {State::e15_DestroyEnemyComplete, "16.击落敌机"},
    {State::e16_ComeBackToHangar, "17.回到机库"},
};

} // namespace

// The control choice is the one state with two labels, so it is settled before the table is
// searched. For example, `c02_Calibrate` gives the same label whatever `controlPad` says.
const char* TDGuider::StepLabel(FightTutorialState state, bool controlPad) {
    if (state == State::b02_ConfirmChooseControl)
        return controlPad ? "02.选择虚拟摇杆点确定" : "06.选择重力感应";
    for (const auto& [labelled, label] : kLabels)
        if (labelled == state)
            return label;
    return nullptr;
}

void TDGuider::CompleteFightTutorialState(FightTutorialState state, bool controlPad) {
    // Null covers states such as `a01_Welcome`, which end without a report.
    if (const char* label = StepLabel(state, controlPad))
        ReportStep(label);
}

void TDGuider::ReportStep(const std::string& label) {
    try {
        GameAnalysis::GA_TutorialStep(TutorialStage::LearnFight, label);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("TDGuider : ") + error.what());
    }
}

} // namespace Zarn
