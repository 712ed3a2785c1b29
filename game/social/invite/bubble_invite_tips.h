#pragma once

#include "engine/base/ordered_dict.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The bubble of a battle invitation: who invites, to what kind of battle, and two answers. It
/// declines by itself when it is not answered in time. Accepting joins the inviter's group and
/// opens the social page on it.
class Bubble_InviteTips : public AbstractPage {
public:
    static constexpr const char* kPageName = "Bubble_InviteTips";
    static constexpr std::int32_t kShowSeconds = 30;

    void OnTapAgree();
    void OnTapDisagree() { DoAgree(false); }

    /// From showing until the player answers.
    bool Waiting = false;

    const std::string& InviteInfo() const { return _privateInviteInfoProperty.Value; }
    std::int32_t SecondsLeft() const { return _showingDuration; }

protected:
    void OnCreate() override {}
    void OnBringIn() override { ShowInfo(); }
    void OnRefresh() override { ShowInfo(); }
    void OnDismiss(bool destroyed) override;

private:
    void ShowInfo();
    void Tick();
    void DoAgree(bool agree);
    /// Joins the inviter; false while the bubble must stay because a dialog asks the player first.
    bool OnAgree();
    /// A class challenge's invitation: the tier's page, its entry (free, or bought after asking),
    /// then the group; false while a question keeps the bubble up.
    bool OnAgreeClassChallenge();
    /// The campaign map with the tier's page over it, once the map stands.
    static void EnterCPAMode(std::int32_t actMode, bool fromInvite);

    std::int32_t _showingDuration = 0;
    bool _isFriendly = false;
    std::int32_t _actMode = 0;
    std::int32_t _gameMode = 0;
    std::uint8_t _camp = 0;
    std::string _groupId;
    Zarn::Property<std::string> _privateInvitorAvatarProperty;
    Zarn::Property<std::string> _privateInviteInfoProperty;
};

} // namespace ZarnGUI
