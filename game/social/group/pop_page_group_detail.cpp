/*
 * Redraws the current group's seats on each frame while the pop-up is shown: members first, then
 * empty seats up to MaxPlayerCount. It hides itself when no group is left.
 */
#include "game/social/group/pop_page_group_detail.h"

#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

using Zarn::Realtime::GroupMgr;

void PopPage_GroupDetail::OnBringIn() {
    const std::string key = Param.TryPopGet<std::string>("title");
    if (StandardModel)
        StandardModel->SetTitle(key.empty() ? std::string() : Zarn::LanguageManager::GetValue(key));
}

void PopPage_GroupDetail::OnFrame() {
    if (!Shown || !StandardModel)
        return;
    Zarn::Realtime::Group* group = GroupMgr::Exist() ? GroupMgr::Inst()->CurrentGroup.get() : nullptr;
    if (group == nullptr) {
        Hide(true);
        return;
    }
    auto& rows = StandardModel->ItemList();
    int index = 0;
    for (const auto& member : group->ActorProperties)
        Zarn::UIBindingHelper::GetItem(index++, rows)
            ->SetUpWithMode(member.key, member.value.AsDict(), group, Zarn::Camp::Null);
    // index carries on from the member loop: with MaxPlayerCount 4 and two members it stands at 2,
    // so rows 2 and 3 are set up as empty seats.
    for (; index < group->MaxPlayerCount; ++index)
        Zarn::UIBindingHelper::GetItem(index, rows)->SetUpWithMode(std::nullopt, nullptr, group, Zarn::Camp::Null);
    PageHepler::RemoveMoreoutItem(group->MaxPlayerCount, &rows);
}

} // namespace ZarnGUI
