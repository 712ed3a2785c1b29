#pragma once

#include "game/social/group/pop_page_group_detail.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The seats of the player's squadron in one territory battle group: the region and the planes it
/// asks for, the time to the battle, and a row per member (the player's own with the plane change,
/// the others with removal by title) and per free seat. Closes itself once the group is gone.
class PopPage_TBGroupDetail : public AbstractPageOf<GroupDetailModel> {
public:
    static constexpr const char* kPageName = "PopPage_TBGroupDetail";

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFrame() override;

private:
    std::string _groupId;
    std::int32_t _lastLeft = -1;
};

} // namespace ZarnGUI
