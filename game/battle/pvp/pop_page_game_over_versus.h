#pragma once

#include "engine/base/ordered_dict.h"
#include "game/battle/result/pop_page_game_over_horizontal.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// The result page of a versus battle: the score, the player's reputation and, after a
/// one-against-one battle that was neither friendly nor against a computer pilot, a rematch offer
/// that runs 20 seconds of real time. A rematch is agreed through the battle room: a tap raises
/// the rematch event; the room's answer names the players and a group id, and those players leave
/// the room and meet in that group, which leads them back to the versus page and into a new
/// battle.
class PopPage_GameOverVersus : public PopPage_GameOverHorizontal {
public:
    static constexpr const char* kPageName = "PopPage_GameOverVersus";
    static constexpr float kRematchSeconds = 20.0f;
    /// The room the rematch tip takes above the Rematch button, with its margins.
    static constexpr float kRematchTipBand = 56.0f;

    void OnRefresh() override;
    void OnTapMenu() override;
    void OnTapRematch();
    void ClickMask();
    /// The room's rematch answer: the client ids (key 217) that meet again and the group id (2).
    void Rematch(const engine::ByteDict& data);
    /// Hands the room's answer to the page when it is up.
    static void OnRoomRematch(const engine::ByteDict& data);

    bool SeasonManualWin() const { return _privateSeasonManualWinProperty.Value; }
    bool RematchVisible() const { return _privateRematchVisibleProperty.Value; }
    std::string RematchTip() const { return _privateRematchTipProperty.Value; }
    std::string RematchCountDown() const { return _privateRematchCountDownProperty.Value; }
    bool RematchEnable() const { return _privateRematchEnableProperty.Value; }
    std::string ReputationText() const { return _privateReputationTextProperty.Value; }

protected:
    void OnBringIn() override;
    void OnFrame() override;

private:
    void DisableRematch();
    /// Puts the buttons under the rows shown (the rewards, the hints after a lost battle, and the
    /// rematch tip's line when the offer is on the page) and fits the frame to them, leaving no
    /// empty band where hidden hints would stand. The reputation stands beside Return, and the
    /// Rematch button with its countdown on the frame's bottom edge.
    void FitFrame();

    Zarn::BoolProperty _privateSeasonManualWinProperty;
    Zarn::BoolProperty _privateRematchVisibleProperty{true};
    Zarn::Property<std::string> _privateRematchTipProperty;
    Zarn::Property<std::string> _privateRematchCountDownProperty;
    Zarn::BoolProperty _privateRematchEnableProperty;
    Zarn::Property<std::string> _privateReputationTextProperty;
    float _rematchCountDown = kRematchSeconds;
    bool _canRematch = false;
    bool _rematching = false;
};

} // namespace ZarnGUI
