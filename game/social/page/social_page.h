#pragma once

#include "engine/base/value_list.h"
#include "engine/math/vector.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The social page of the hangar: a frame around the team, world chat, friends and pre-battle
/// group tabs. Every showing picks the tab anew, so a player in a group always lands on the group
/// tab; a tab whose function is still locked shows the locked-function page in its place. The
/// page also opens the bubble of actions on a player whose chat message was tapped.
class SocialPage : public AbstractPage {
public:
    /// The tab numbers, as the tab buttons and the pages that open this one pass them.
    enum class SocialSubPageTyp : std::int32_t {
        NoTeamPage = 0,
        TeamPage = 1,
        GlobalChatPage = 2,
        FriendPage = 3,
        GroupPage = 4,
        None = 5,
    };

    /// Shared by every instance: set by the friend chat once it has started from the friend it was
    /// asked for, so that coming back to it keeps the friend chosen last.
    static inline bool StopMove = false;

    /// The tab a showing starts on.
    static SocialSubPageTyp GetOpenPageType();

    void OnTapBtn(engine::ValueList parameters);
    void OnTapReturn();
    void Refresh();
    void ShowChatBubble(engine::Vector2 posOffset, std::string alias, std::int32_t id, std::int32_t teamId,
                        bool isGlobal);
    void DoShowTabPage(SocialSubPageTyp tab);

    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    bool TeamTabVisible() const { return _privateTeamTabVisibleProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnRefresh() override;
    void OnDismiss(bool destroyed) override;

private:
    /// Shows a tab page with the social page's own parameters, which it takes over.
    void ShowSubPage(const std::string& pageName);
    void ShowLockPage(const std::string& function);
    /// A ready member who goes to any other tab than the group's is no longer ready.
    void WithdrawReadiness();

    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::Property<std::string> _privateFriendTipProperty;
    Zarn::BoolProperty _privateTeamTabVisibleProperty;
    bool _listening = false;
};

} // namespace ZarnGUI
