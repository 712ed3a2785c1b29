#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

class PopPage_DrGhostRank;

/// A pilot of Dr Ghost's boards, tapped: his details and his squadron, which open inside the
/// board page, and a friend request. The squadron shows only for one other than the viewer's;
/// the request only to a pilot who is not a friend yet.
class DrGhostRankBubble : public AbstractBubble {
public:
    void OnTapDetail();
    void OnTapTeam();
    void OnTapAddFriend();

    /// The page whose pages the bubble's details open in.
    static inline const std::string _ownerPageName = "PopPage_DrGhostRank";

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    /// The board page, when it was loaded as the bubble was made; looked up again when it was not.
    PopPage_DrGhostRank* RankPage();

    engine::Ref<PopPage_DrGhostRank> _drGhostRankPage;
    Zarn::Property<std::string> _privateAliasProperty;
    Zarn::BoolProperty _privateInTeamProperty;
    Zarn::BoolProperty _privateIsMyFriendProperty;
    std::int32_t _playerId = 0;
    std::int32_t _teamId = 0;
};

} // namespace ZarnGUI
