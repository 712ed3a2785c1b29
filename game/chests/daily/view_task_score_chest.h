#pragma once

#include "game/chests/daily/pvp_bonus_pkg_profile.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The score chest of the daily task page: the day's task score against its target, counting up
/// as it grows, and the chest to collect once it is reached.
class ViewTask_ScoreChest : public ViewComponentContext {
public:
    const std::string& Tip() const { return _privateTipProperty.Value; }
    const std::string& ChestName() const { return _privateChestNameProperty.Value; }
    const std::string& ProgressTxt() const { return _privateProgressTxtProperty.Value; }
    const std::string& ReceiveTip() const { return _privateReceiveTipProperty.Value; }
    const std::string& ChestIcon() const { return _privateChestIconProperty.Value; }
    std::int32_t League() const { return _privateLeagueProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }

    void RefreshUIScoreChest();
    void OnTapReceive();
    void OnTapScoreChest();

private:
    void ShowScore(float score, std::int32_t target);

    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateChestNameProperty;
    Zarn::Property<std::string> _privateProgressTxtProperty;
    Zarn::Property<std::string> _privateReceiveTipProperty;
    Zarn::Property<std::string> _privateChestIconProperty;
    Zarn::IntProperty _privateLeagueProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    std::int32_t _lastScore = 0;
    bool _inited = false;
};

/// Whether the supply package item may collect: after its own collection not again in the same
/// cycle, and again once it sees a new cycle begin (the package back in progress, or waiting with
/// a later start than the one it collected).
class PvpReceiveBan {
public:
    bool Banned() const { return _banned; }
    void Collected(double cycleStart) {
        _banned = true;
        _bannedStart = cycleStart;
    }
    void See(Zarn::PvpBonusPkgState state, double cycleStart) {
        if (!_banned)
            return;
        if (state == Zarn::PvpBonusPkgState::WaitComplete ||
            (state == Zarn::PvpBonusPkgState::WaitReceive && cycleStart > _bannedStart))
            _banned = false;
    }

private:
    bool _banned = false;
    double _bannedStart = 0.0;
};

/// The PvP supply package: progress in versus battles towards its target, the collection, and
/// the rest until the next cycle; the item folds while the package rests.
class ViewTask_PvpChest : public ViewComponentContext {
public:
    static constexpr float kTallHeight = 300.0f;
    static constexpr float kShortHeight = 120.0f;

    const std::string& TaskName() const { return _privateTaskNameProperty.Value; }
    const std::string& Score() const { return _privateScoreProperty.Value; }
    const std::string& Desc() const { return _privateDescProperty.Value; }
    const std::string& PvpBonusProgressTxt() const { return _privatePvpBonusProgressTxtProperty.Value; }
    const std::string& PvpBonusTime() const { return _privatePvpBonusTimeProperty.Value; }
    std::int32_t PvpBonusPkgStateIdx() const { return _privatePvpBonusPkgStateIdxProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }

    void Refresh();
    void RefreshPvpBonus();
    void OnTapReceive();
    /// After the opening page closes: whether the collection of the cycle that began at
    /// `cycleStart` went through, by the record its reply brought (a failed one brought none).
    static bool WentThrough(const Zarn::PvpBonusPkgProfile& package, double cycleStart);

    engine::Ref<engine::RectTransform> ScorePos;

private:
    void SetHeight(float height, bool animate);

    Zarn::Property<std::string> _privateTaskNameProperty;
    Zarn::Property<std::string> _privateScoreProperty;
    Zarn::Property<std::string> _privateDescProperty;
    Zarn::Property<std::string> _privatePvpBonusProgressTxtProperty;
    Zarn::Property<std::string> _privatePvpBonusTimeProperty;
    Zarn::IntProperty _privatePvpBonusPkgStateIdxProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    bool _inited = false;
    PvpReceiveBan banReceive;
};

} // namespace ZarnGUI
