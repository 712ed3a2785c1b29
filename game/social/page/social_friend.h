#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The friends tab of the social page: a frame of five sub-tabs (friends and their chat,
/// requests, adding, recent opponents, the block list) whose buttons carry unread badges,
/// refreshed once a second while the tab shows.
class Social_Friend : public AbstractPage {
public:
    /// Seconds between badge refreshes.
    static constexpr float kBadgeRefreshSeconds = 1.0f;

    static constexpr std::array<const char*, 5> subPageName{"Friend_MyFriend", "Friend_Apply", "Friend_AddFriend",
                                                            "Friend_Match", "Friend_BlackList"};

    /// A count as a badge shows it: empty for none, "9+" from ten on.
    static std::string Badge(std::int32_t count);

    void OnTapBtn(engine::ValueList parameters);
    void OnTapBtnAddParam(std::int32_t index, const PageParam* pageParam);
    void FreshRedPointPerSec();

    std::string FriendMy() const { return _privateFriendMyProperty.Value; }
    std::string FriendApply() const { return _privateFriendApplyProperty.Value; }
    std::string FriendChat() const { return _privateFriendChatProperty.Value; }
    std::int32_t SelectIndex() const { return _privateSelectIndexProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateFriendMyProperty;
    Zarn::Property<std::string> _privateFriendApplyProperty;
    Zarn::Property<std::string> _privateFriendChatProperty;
    Zarn::IntProperty _privateSelectIndexProperty;
    /// Real seconds of the next badge refresh; below 0 while the tab is away.
    double _nextRefresh = -1.0;
};

} // namespace ZarnGUI
